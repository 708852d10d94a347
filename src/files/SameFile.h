// Whether two paths name one file, so that a program never writes over what it reads.
#pragma once

#include <string>

// True when both are the same existing file (the same device and inode, so also through
// symbolic and hard links), or when neither exists yet and both lead to the same place (a
// symbolic link to a file not yet made leads where it points).
bool IsSameFile(const std::string& first, const std::string& second);
// True when something at path exists and is a regular file (links followed).
bool IsRegularFile(const std::string& path);
