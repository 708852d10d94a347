// The web kit's keyboard and chance are handed over to the one playback the window uses too;
// the real keyboard keeps only Escape, which stops watching.
#include "programs/web/PageWatching.h"

#include <optional>
#include <string>

#include "app/spine/FrameLoop.h"
#include "app/spine/Program.h"
#include "play/BlockField.h"
#include "programs/web/PageReplays.h"
#include "programs/web/PageScreens.h"
#include "replay-checks/KitAttachment.h"
#include "replay-checks/WatchedPlayback.h"
#include "replay-format/ReplayFile.h"

namespace {

constexpr int NotAReplay = 2;

std::optional<WatchedPlayback> playback;
int score = 0;

std::string CheckedUpTo(int lastMatchedCheck) {
    if (lastMatchedCheck < 0) return "no check was reached";
    return "verified up to frame " + std::to_string(lastMatchedCheck);
}

std::string VerdictSentence(const ReplayVerdict& verdict) {
    switch (verdict.result) {
        case ReplayResult::Matches:
            return "Replay verified: score " + std::to_string(score);
        case ReplayResult::CutShort:
            return "Replay verified up to frame " + std::to_string(verdict.frame) +
                   ": the recording was cut short";
        case ReplayResult::NothingChecked:
            return "Replay played, but it holds no check: nothing was verified";
        case ReplayResult::StoppedEarly:
            return "Stopped at frame " + std::to_string(verdict.stoppedAt) + ": " +
                   CheckedUpTo(verdict.frame);
        case ReplayResult::Diverged:
            break;
    }
    return "Replay diverged at frame " + std::to_string(verdict.frame);
}

}  // namespace

int WatchReplay(std::string_view bytes) {
    Replay replay;
    ReplayFileError error;
    if (!ParseReplay(bytes, replay, error)) {
        const std::string line = "Not a replay: line " + std::to_string(error.line) + ": ";
        vorblex_page_show_verdict((line + error.message).c_str(), "");
        return NotAReplay;
    }
    playback.emplace(replay, FramesToPlay(replay));
    // The page says each screen of the watched game as it would for a game played.
    AttachPlayback(*playback, [](Scene next) {
        score = GetBlockField()->GetScore();
        TellThePageAfterTheStep(next);
    });
    const int status = RunVorblex();
    DetachFromKit();
    if (status != 0) return status;
    const ReplayVerdict verdict = playback->Finish();
    vorblex_page_show_verdict(VerdictSentence(verdict).c_str(), verdict.detail.c_str());
    return status;
}
