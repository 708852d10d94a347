// WAV checks shared by the window and the headless kit.
#include "platform/SoundFile.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

bool IsLoadableSoundFile(const char* path) {
    std::error_code error;
    const std::filesystem::path file(path);
    if (!std::filesystem::is_regular_file(file, error)) return false;
    const auto bytes = std::filesystem::file_size(file, error);
    return !error && bytes <= static_cast<std::uintmax_t>(MaxSoundFileBytes);
}

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // Backslash and colon name directories and drives on Windows.
    return name.find_first_of("/\\:") == std::string_view::npos;
}

std::optional<long long> MeasureSoundFile(const char* path) {
    if (!IsLoadableSoundFile(path)) return std::nullopt;
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (SDL_LoadWAV(path, &spec, &samples, &bytes) == nullptr) return std::nullopt;
    SDL_FreeWAV(samples);
    const long long frameBytes =
        static_cast<long long>(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    if (frameBytes <= 0 || spec.freq <= 0) return std::nullopt;
    return static_cast<long long>(bytes) / frameBytes * 1000 / spec.freq;
}
