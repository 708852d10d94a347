// Where the clear sound is found. The window and the headless runner share this search, so a
// replay run from any folder hears what the game would.
#pragma once

#include <optional>
#include <string>
#include <vector>

// The folder holding the running executable, ending in a separator; nothing when the system
// cannot say.
std::optional<std::string> ExecutableFolder();

// The places looked in, in order: the name as given (so a bare name is in the working
// directory), then, for a bare file name only, in the program's folder (normally
// ExecutableFolder()) and in ../share/vorblex/ beside that folder.
std::vector<std::string> SoundFilePlaces(const char* fileName,
                                         const std::optional<std::string>& programFolder);

struct FoundSound {
    std::string path;
    long long lengthMs = 0;
    std::string bytes;  // the file as it was judged
};

// The first place that holds a loadable sound file. A file that is there but refused is
// reported on stderr and the search goes on, so a broken copy in the working directory does
// not silence the one installed with the game.
std::optional<FoundSound> FindSoundFile(const char* fileName,
                                        const std::optional<std::string>& programFolder);
