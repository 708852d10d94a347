// One spelling for every path to the same file, so that a file reached twice (the game
// started from its own folder) is recognised as one.
#pragma once

#include <string>

// The absolute path with "." and ".." resolved, and on systems that have them, symbolic
// links; the path as given when the system cannot say.
std::string CanonicalPath(const std::string& path);
