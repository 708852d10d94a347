// Writes a tiny PCM WAV file (8 kHz, 8-bit, mono) into a fresh temporary directory.
#include "support/ClearSoundDir.h"

#include <cstdint>
#include <fstream>
#include <random>
#include <string>

namespace {

constexpr std::uint32_t SampleRateHz = 8000;

void PutLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void WriteWav(const std::filesystem::path& path, int clipMs) {
    const std::uint32_t samples = SampleRateHz * static_cast<std::uint32_t>(clipMs) / 1000;
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    PutLittleEndian(out, 36 + samples, 4);
    out.write("WAVEfmt ", 8);
    PutLittleEndian(out, 16, 4);            // format chunk size
    PutLittleEndian(out, 1, 2);             // PCM
    PutLittleEndian(out, 1, 2);             // mono
    PutLittleEndian(out, SampleRateHz, 4);  // sample rate
    PutLittleEndian(out, SampleRateHz, 4);  // bytes per second
    PutLittleEndian(out, 1, 2);             // bytes per sample frame
    PutLittleEndian(out, 8, 2);             // bits per sample
    out.write("data", 4);
    PutLittleEndian(out, samples, 4);
    for (std::uint32_t i = 0; i < samples; ++i) out.put(static_cast<char>(i % 2 ? 0x90 : 0x70));
}

}  // namespace

ClearSoundDir::ClearSoundDir(int clipMs) : previous(std::filesystem::current_path()) {
    std::random_device entropy;
    directory = std::filesystem::temp_directory_path() /
                ("vorblex-sound-" + std::to_string(entropy()) + std::to_string(entropy()));
    std::filesystem::create_directories(directory);
    WriteWav(directory / "power36.wav", clipMs);
    std::filesystem::current_path(directory);
}

ClearSoundDir::~ClearSoundDir() {
    std::error_code ignored;
    std::filesystem::current_path(previous, ignored);
    std::filesystem::remove_all(directory, ignored);
}

void ClearSoundDir::RemoveSound() const { std::filesystem::remove(directory / "power36.wav"); }
