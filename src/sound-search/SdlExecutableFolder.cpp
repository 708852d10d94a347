// The running program's folder as SDL finds it, on every system SDL runs on.
#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include "sound-search/SoundSearch.h"

std::optional<std::string> ExecutableFolder() {
    char* base = SDL_GetBasePath();
    if (base == nullptr) return std::nullopt;
    std::string folder(base);
    SDL_free(base);
    return folder;
}
