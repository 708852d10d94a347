// Looks for the sound in the working directory first, then beside the executable, so that the
// game started from another directory still finds the sound installed with it.
#include "platform/sdl/SdlSoundSearch.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include "platform/SoundFile.h"

namespace {

std::optional<std::string> BesideExecutable(const char* fileName) {
    char* base = SDL_GetBasePath();
    if (base == nullptr) return std::nullopt;
    std::string path = std::string(base) + fileName;
    SDL_free(base);
    return path;
}

}  // namespace

std::optional<std::string> FindSoundFile(const char* fileName) {
    if (IsLoadableSoundFile(fileName)) return fileName;
    // Only a bare name is looked up elsewhere, so no name can reach outside that directory.
    if (!IsPlainFileName(fileName)) return std::nullopt;
    std::optional<std::string> beside = BesideExecutable(fileName);
    if (beside && IsLoadableSoundFile(beside->c_str())) return beside;
    return std::nullopt;
}
