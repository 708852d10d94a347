// WAV checks shared by the window and the headless kit.
#include "platform/SoundFile.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

// Looks only at the file's metadata, so a directory, pipe or oversized file is turned away before
// SDL opens it.
SoundFileCheck CheckFileKind(const char* path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (!std::filesystem::exists(status)) return SoundFileCheck::Missing;
    if (!std::filesystem::is_regular_file(status)) return SoundFileCheck::NotRegularFile;
    const std::uintmax_t bytes = std::filesystem::file_size(path, error);
    // The file can vanish between the two queries; file_size then returns the largest uintmax_t,
    // which would pass for TooLarge without this test.
    if (error) return SoundFileCheck::Missing;
    return bytes > static_cast<std::uintmax_t>(MaxSoundFileBytes) ? SoundFileCheck::TooLarge
                                                                  : SoundFileCheck::Loadable;
}

// Decodes the whole clip, because the length is worked out from the decoded byte count and format.
SoundFileVerdict MeasureDecodedClip(const char* path) {
    SDL_AudioSpec layout{};
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (SDL_LoadWAV(path, &layout, &samples, &bytes) == nullptr) {
        return {SoundFileCheck::NotPlayable, 0, SDL_GetError()};
    }
    // Only the byte count is needed from here on, so the samples are freed before the returns
    // below.
    SDL_FreeWAV(samples);
    // One frame holds a sample for every channel: 16-bit stereo gives 16 / 8 * 2 = 4 bytes.
    const long long frameBytes =
        static_cast<long long>(SDL_AUDIO_BITSIZE(layout.format) / 8) * layout.channels;
    // Both values are divisors below, so zero must be turned away here.
    if (frameBytes <= 0 || layout.freq <= 0) {
        return {SoundFileCheck::NotPlayable, 0, "no sample frames"};
    }
    // At 4 bytes a frame and 44100 Hz, 176400 bytes are 44100 frames, or 1000 ms. Divisions round
    // down, and long long keeps the product with 1000 from overflowing.
    const long long lengthMs = static_cast<long long>(bytes) / frameBytes * 1000 / layout.freq;
    if (lengthMs > MaxSoundLengthMs) return {SoundFileCheck::TooLong, lengthMs, ""};
    return {SoundFileCheck::Loadable, lengthMs, ""};
}

}  // namespace

SoundFileVerdict ExamineSoundFile(const char* path) {
    const SoundFileCheck kind = CheckFileKind(path);
    if (kind != SoundFileCheck::Loadable) return {kind, 0, ""};
    return MeasureDecodedClip(path);
}

void ReportRefusedSound(const char* path, const SoundFileVerdict& verdict) {
    const auto refuse = [path](const std::string& reason) {
        std::fprintf(stderr, "vorblex: sound file %s refused: %s\n", path, reason.c_str());
    };
    switch (verdict.check) {
        case SoundFileCheck::Loadable:
        // A missing file stays silent: FindSoundFile may still find the sound beside the
        // executable.
        case SoundFileCheck::Missing:
            break;
        case SoundFileCheck::NotRegularFile:
            refuse("not a regular file");
            break;
        case SoundFileCheck::TooLarge:
            refuse("larger than " + std::to_string(MaxSoundFileBytes / (1024 * 1024)) + " MiB");
            break;
        case SoundFileCheck::NotPlayable:
            refuse("not a playable WAV file (" + verdict.detail + ")");
            break;
        case SoundFileCheck::TooLong:
            refuse("lasts " + std::to_string(verdict.lengthMs / 1000) + " s, longer than " +
                   std::to_string(MaxSoundLengthMs / 1000) + " s");
            break;
    }
}

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // Backslash and colon name directories and drives on Windows.
    return name.find_first_of("/\\:") == std::string_view::npos;
}

// A missing file gives nullopt without a message, other refusals are reported first; a clip with
// no samples still yields 0, not nullopt.
std::optional<long long> MeasureSoundFile(const char* path) {
    const SoundFileVerdict verdict = ExamineSoundFile(path);
    ReportRefusedSound(path, verdict);
    if (verdict.check != SoundFileCheck::Loadable) return std::nullopt;
    return verdict.lengthMs;
}
