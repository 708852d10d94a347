// Where the clear sound is found.
#pragma once

#include <optional>
#include <string>

// The path of a loadable sound file called fileName: in the working directory, or else,
// for a plain file name, beside the executable. A file that is there but refused is reported
// on stderr.
std::optional<std::string> FindSoundFile(const char* fileName);
