// The same set-up as the runner's --replay: the recording's keys and draws through the one
// playback, the frames it asks for, and a stop at the first divergence.
#include "board/ReplayPlaying.h"

#include <utility>

#include "app/spine/FrameLoop.h"
#include "app/spine/LoadState.h"
#include "app/spine/Program.h"
#include "board/ReplayAdmission.h"
#include "kits/headless/HeadlessKit.h"
#include "platform/KitHooks.h"
#include "play/BlockField.h"
#include "replay-checks/RecordedPlayback.h"
#include "replay-report/ReplayReport.h"
#include "replay-runner/DrawnFrames.h"
#include "replay-runner/ReplayPlayback.h"

namespace {

VerificationOutcome OutcomeOf(ReplayResult result) {
    switch (result) {
        case ReplayResult::Matches:
            return VerificationOutcome::Verified;
        case ReplayResult::CutShort:
            return VerificationOutcome::CutShort;
        case ReplayResult::NothingChecked:
            return VerificationOutcome::NothingVerified;
        case ReplayResult::StoppedEarly:
            return VerificationOutcome::StoppedEarly;
        case ReplayResult::Diverged:
            break;
    }
    return VerificationOutcome::Diverged;
}

}  // namespace

Verification PlayReplay(std::string_view text, int maxFrames) {
    Replay replay;
    Verification verification = AdmitReplay(text, maxFrames, replay);
    if (verification.outcome != VerificationOutcome::Verified) return verification;
    RecordedPlayback playback(replay);
    HeadlessSetup setup;
    SetUpPlayback(replay, playback, ReplayOptions{}, setup);
    setup.drawsFrame = DrawnFrames({});
    // The score the game itself shows after its last step; whatever the file says is not read.
    int score = 0;
    WatchSceneSteps([&playback, &score](Scene next) {
        playback.SceneStepped(HeadlessFrame(), next);
        score = GetBlockField()->GetScore();
    });
    // A divergence ends the game there, as in the runner: every frame after it differs only
    // because of it.
    KitHooks hooks = AttachedKitHooks();
    hooks.passBegins = [&playback] { return playback.HasDiverged(); };
    AttachKitHooks(std::move(hooks));
    const int playedFrames = setup.frames;
    SetUpHeadless(std::move(setup));
    // A verifier process plays game after game: each starts from the program's load state.
    RestoreLoadState();
    const int exitCode = RunVorblex();
    WatchSceneSteps(nullptr);
    AttachKitHooks({});
    if (exitCode != 0) {
        verification.outcome = VerificationOutcome::Failed;
        verification.message = "the game could not start (status " + std::to_string(exitCode) + ")";
        return verification;
    }
    const ReplayVerdict verdict = playback.Finish(HeadlessFrame(), playedFrames);
    verification.outcome = OutcomeOf(verdict.result);
    verification.message = VerdictWords(replay, verdict);
    verification.frame = verdict.frame;
    if (verification.outcome == VerificationOutcome::Verified) {
        verification.score = score;
        verification.frames = replay.end->frame;
    }
    return verification;
}
