// Checks a WAV file before anything plays it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The largest clear sound the game will load; a bigger file is refused before it is read.
constexpr long long MaxSoundFileBytes = 16LL * 1024 * 1024;

// True when path names a regular file no larger than the limit.
bool IsLoadableSoundFile(const char* path);

// True for a bare file name: not empty, no directory part, not "." or "..".
bool IsPlainFileName(std::string_view name);

// The clip's length in milliseconds, or nothing when the file is missing, too large or not
// a WAV file SDL can decode.
std::optional<long long> MeasureSoundFile(const char* path);
