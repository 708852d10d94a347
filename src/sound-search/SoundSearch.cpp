// The places are tried by path; the same file reached twice (the game started from its own
// folder) is judged and reported once.
#include "sound-search/SoundSearch.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "wav/SoundFile.h"

namespace {

// By path
std::string Canonical(const std::string& path) {
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
    return error ? path : canonical.string();
}

}  // namespace

std::optional<std::string> ExecutableFolder() {
    char* base = SDL_GetBasePath();
    if (base == nullptr) return std::nullopt;
    std::string folder(base);
    SDL_free(base);
    return folder;
}

std::vector<std::string> SoundFilePlaces(const char* fileName,
                                         const std::optional<std::string>& programFolder) {
    std::vector<std::string> places{fileName};
    // Only a bare name is looked up elsewhere, so no name can reach outside those folders.
    if (!IsPlainFileName(fileName)) return places;
    if (!programFolder) return places;
    places.push_back(*programFolder + fileName);
    // An install puts the programs in PREFIX/bin and the sound in PREFIX/share/vorblex, so the
    // game finds it at any prefix with nothing configured.
    places.push_back(*programFolder + "../share/vorblex/" + fileName);
    return places;
}

std::optional<FoundSound> FindSoundFile(const char* fileName,
                                        const std::optional<std::string>& programFolder) {
    std::vector<std::string> tried;
    for (const std::string& place : SoundFilePlaces(fileName, programFolder)) {
        const std::string canonical = Canonical(place);
        if (std::find(tried.begin(), tried.end(), canonical) != tried.end()) continue;
        tried.push_back(canonical);
        SoundFileVerdict verdict = ExamineSoundFile(place.c_str());
        ReportRefusedSound(place.c_str(), verdict);
        if (verdict.check == SoundFileCheck::Loadable) {
            return FoundSound{place, verdict.lengthMs, std::move(verdict.bytes)};
        }
    }
    return std::nullopt;
}
