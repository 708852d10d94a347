// What a WAV file's header says about its samples, judged before any decoder sees the file, so
// the window and the headless runner accept exactly the same clips.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct WavLayout {
    int channels = 0;
    std::uint32_t rateHz = 0;
    int bitsPerSample = 0;
    bool floatingPoint = false;
    std::uint32_t dataBytes = 0;
    std::uint32_t dataOffset = 0;  // where the samples start in the file

    int FrameBytes() const { return channels * bitsPerSample / 8; }
    // Whole milliseconds, rounded down.
    long long LengthMs() const;
};

// The layout of a whole WAV file held in memory. Nothing, with the reason in refusal, when the
// file is not one every backend plays the same way: chunks running past the end of the file
// (a data chunk claiming more than the file holds included), a second format or data chunk,
// compressed samples, more than two channels, sample sizes other than 8, 16, 24 or 32 bits, or
// an absurd sample rate.
std::optional<WavLayout> ReadWavLayout(std::string_view file, std::string& refusal);
