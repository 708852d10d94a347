// The page's entry: the same program as on the desktop, recorded as it is played; or, when the
// page was opened with a replay, that replay watched and verified, or raced: a game of one's
// own with the replay's pieces, beside the replay watched as its ghost (a second instance of
// this program, which the page starts).
#include <optional>
#include <string>

#include "app/FrameRate.h"
#include "programs/web/PageChance.h"
#include "programs/web/PageRecording.h"
#include "programs/web/PageReplays.h"
#include "programs/web/PageWatching.h"
#include "replay-format/LinkReplay.h"
#include "replay-format/ReplayFile.h"

namespace {

constexpr int UnreadableReplay = 2;
// As much as the desktop's runner reads: a link's replay expands to no more than this.
constexpr std::size_t LargestReplayBytes = 16u * 1024 * 1024;

// The replay in a link's bytes, the compact form expanded; the page says why when there is none.
std::optional<std::string> ReplayOfLink(std::string bytes) {
    std::string fault;
    std::optional<std::string> text =
        ReplayTextFromLink(std::move(bytes), LargestReplayBytes, fault);
    if (!text)
        vorblex_page_show_verdict("This replay link is damaged or incomplete", fault.c_str());
    return text;
}

// The ghost's pieces: its challenge's seed, or its recorded draws. A ghost that is no replay
// leaves nothing to race; the page says why, as for a replay watched.
int RaceAgainst(std::string_view ghostText) {
    Replay ghost;
    ReplayFileError error;
    if (!ParseReplay(ghostText, ghost, error)) {
        const std::string line = "Not a replay: line " + std::to_string(error.line) + ": ";
        vorblex_page_show_verdict((line + error.message).c_str(), "");
        return UnreadableReplay;
    }
    PageChance chance;
    chance.challenge = ghost.challenge;
    if (!ghost.challenge) chance.leadingDraws = std::move(ghost.draws);
    return PlayAndRecord(chance);
}

}  // namespace

// What the FPS readout shows is 1000 divided by this; the page's tests read it.
extern "C" double vorblex_average_frame_ms() {
    const FrameRate* frameRate = GetFrameRate();
    return frameRate != nullptr ? frameRate->AverageFrameTime() : 0.0;
}

int main() {
    const int replayLength = vorblex_page_replay_length();
    if (replayLength == UndecodableReplay) return UnreadableReplay;
    if (replayLength == NoReplay) return PlayAndRecord(ChanceThePageAsks());
    std::string bytes(static_cast<std::size_t>(replayLength), '\0');
    vorblex_page_copy_replay(bytes.data());
    const std::optional<std::string> replay = ReplayOfLink(std::move(bytes));
    if (!replay) return UnreadableReplay;
    return vorblex_page_racing() != 0 ? RaceAgainst(*replay) : WatchReplay(*replay);
}
