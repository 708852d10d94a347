// A temporary working directory holding a short, valid clear sound, so runs in it load a clip
// of a known length whatever directory the tests were started from.
#pragma once

#include <filesystem>

class ClearSoundDir {
public:
    // Writes power36.wav of about `clipMs` milliseconds and makes the directory current.
    explicit ClearSoundDir(int clipMs = 100);
    // Returns to the directory that was current before and removes the temporary one.
    ~ClearSoundDir();

    ClearSoundDir(const ClearSoundDir&) = delete;
    ClearSoundDir& operator=(const ClearSoundDir&) = delete;

    // Removes the sound file, for runs that find none.
    void RemoveSound() const;

private:
    std::filesystem::path previous;
    std::filesystem::path directory;
};
