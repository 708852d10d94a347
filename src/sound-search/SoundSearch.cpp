// The places are tried by path; the same file reached twice (the game started from its own
// folder) is judged and reported once.
#include "sound-search/SoundSearch.h"

#include <algorithm>

#include "files/CanonicalPath.h"
#include "wav/SoundFile.h"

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
        const std::string canonical = CanonicalPath(place);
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
