// Writes a tiny PCM WAV file (8 kHz, 8-bit, mono) into a fresh temporary directory.
#include "support/ClearSoundDir.h"

#include <cstdint>
#include <random>
#include <string>

#include "support/TestWav.h"

namespace {

// Makes a temporary folder with one short sound file the working directory, and undoes both on
// destruction.
constexpr std::uint32_t SampleRateHz = 8000;

}  // namespace

ClearSoundDir::ClearSoundDir(int clipMs) : previous(std::filesystem::current_path()) {
    std::random_device entropy;
    directory = std::filesystem::temp_directory_path() /
                ("vorblex-sound-" + std::to_string(entropy()) + std::to_string(entropy()));
    std::filesystem::create_directories(directory);
    // 100 ms gives 8000 * 100 / 1000 = 800 samples; dividing first would lose the fraction.
    const std::uint32_t samples = SampleRateHz * static_cast<std::uint32_t>(clipMs) / 1000;
    WriteTestWav(directory / "power36.wav", SampleRateHz, samples, samples);
    std::filesystem::current_path(directory);
}

ClearSoundDir::~ClearSoundDir() {
    std::error_code ignored;
    // The folder is left before it is removed, as some systems refuse to delete the current
    // directory. The error codes keep the destructor from throwing.
    std::filesystem::current_path(previous, ignored);
    std::filesystem::remove_all(directory, ignored);
}

void ClearSoundDir::RemoveSound() const { std::filesystem::remove(directory / "power36.wav"); }
