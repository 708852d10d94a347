// Checks a WAV file before anything plays it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The clear sound is a short effect. A file is refused, before anything reads it, when it is
// larger than this: even ten seconds of 192 kHz 32-bit stereo fit.
constexpr long long MaxSoundFileBytes = 16LL * 1024 * 1024;
// A clip is refused when it lasts longer than this. The file size alone does not bound what
// the mixer makes of it: at a sample rate of 1 Hz a 100 kB file would last a day, and
// converting it to the device's rate would take gigabytes and many seconds at start-up.
constexpr long long MaxSoundLengthMs = 10'000;

enum class SoundFileCheck {
    Loadable,
    Missing,
    NotRegularFile,  // a directory, a device, a pipe: nothing a sound can be read from
    TooLarge,
    NotPlayable,  // SDL cannot decode it as a WAV file
    TooLong,
};

struct SoundFileVerdict {
    SoundFileCheck check = SoundFileCheck::Missing;
    long long lengthMs = 0;  // for a loadable clip, and for one refused as too long
    std::string detail;      // why a clip cannot be played
    std::string bytes;       // the whole file, for a loadable clip: decode these, not the path
};

// Reads a regular file of a sensible size once, judges its header and only then decodes it.
SoundFileVerdict ExamineSoundFile(const char* path);

// Says on stderr, in one line, why a file that exists was refused; says nothing for a
// missing file, which simply means a game without the clear sound.
void ReportRefusedSound(const char* path, const SoundFileVerdict& verdict);

// True for a bare file name: not empty, no directory part, not "." or "..".
bool IsPlainFileName(std::string_view name);
