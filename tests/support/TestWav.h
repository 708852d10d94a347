// Small 8-bit mono PCM WAV files written by the tests themselves.
#pragma once

#include <cstdint>
#include <filesystem>

// A file at `rateHz` whose data chunk claims `declaredBytes` and holds `actualBytes` samples,
// so a test can also make files that lie about their length.
void WriteTestWav(const std::filesystem::path& path, std::uint32_t rateHz,
                  std::uint32_t declaredBytes, std::uint32_t actualBytes);
