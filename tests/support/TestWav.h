// Small PCM WAV files written by the tests themselves.
#pragma once

#include <cstdint>
#include <filesystem>

struct TestWavLayout {
    std::uint16_t encoding = 1;  // 1 is PCM
    std::uint16_t channels = 1;
    std::uint32_t rateHz = 8000;
    std::uint16_t bitsPerSample = 8;
};

// A file whose data chunk claims `declaredBytes` and holds `actualBytes`, so a test can also
// make files that lie about their length.
void WriteTestWav(const std::filesystem::path& path, const TestWavLayout& layout,
                  std::uint32_t declaredBytes, std::uint32_t actualBytes);
// The same for 8-bit mono at `rateHz`.
void WriteTestWav(const std::filesystem::path& path, std::uint32_t rateHz,
                  std::uint32_t declaredBytes, std::uint32_t actualBytes);
