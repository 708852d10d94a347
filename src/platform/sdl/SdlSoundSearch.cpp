// Looks for the sound in the working directory first, then beside the executable, so that the
// game started from another directory still finds the sound installed with it.
#include "platform/sdl/SdlSoundSearch.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <filesystem>
#include <system_error>

#include "platform/SoundFile.h"

namespace {

std::optional<std::string> BesideExecutable(const char* fileName) {
    char* base = SDL_GetBasePath();
    if (base == nullptr) return std::nullopt;
    std::string path = std::string(base) + fileName;
    SDL_free(base);
    return path;
}

// A file that is there but refused is reported, and the search goes on.
bool IsUsable(const std::string& path) {
    const SoundFileVerdict verdict = ExamineSoundFile(path.c_str());
    ReportRefusedSound(path.c_str(), verdict);
    return verdict.check == SoundFileCheck::Loadable;
}

// By path rather than by file identity, which is not defined for pipes and devices.
bool IsSameFile(const std::string& first, const std::string& second) {
    std::error_code error;
    const std::filesystem::path a = std::filesystem::weakly_canonical(first, error);
    if (error) return false;
    const std::filesystem::path b = std::filesystem::weakly_canonical(second, error);
    return !error && a == b;
}

}  // namespace

std::optional<std::string> FindSoundFile(const char* fileName) {
    if (IsUsable(fileName)) return fileName;
    // Only a bare name is looked up elsewhere, so no name can reach outside that directory.
    if (!IsPlainFileName(fileName)) return std::nullopt;
    std::optional<std::string> beside = BesideExecutable(fileName);
    if (!beside || IsSameFile(fileName, *beside) || !IsUsable(*beside)) return std::nullopt;
    return beside;
}
