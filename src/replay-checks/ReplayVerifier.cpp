// Divergence is reported once, at the first frame where it shows: everything after it differs
// only because of it.
#include "replay-checks/ReplayVerifier.h"

#include <algorithm>

int FramesToPlay(const Replay& replay) {
    if (replay.end) return replay.end->frame;
    if (!replay.checks.empty()) return replay.checks.back().frame + 1;
    return replay.keyChanges.empty() ? 0 : replay.keyChanges.back().frame + 1;
}

void ReplayVerifier::AfterStep(int frame, Scene next, std::size_t drawsSoFar) {
    digest.AddFrame(frame, next);
    lastSteppedFrame = frame;
    if (verdict.result == ReplayResult::Diverged) return;
    if (drawsSoFar > replay.draws.size()) {
        Diverge(frame, "the game drew chance more often than the recording holds draws (" +
                           std::to_string(replay.draws.size()) + ")");
        return;
    }
    while (nextCheck < replay.checks.size() && replay.checks[nextCheck].frame < frame) {
        ++nextCheck;  // a frame the replay never stepped: the game ended before it
    }
    if (nextCheck == replay.checks.size() || replay.checks[nextCheck].frame != frame) return;
    if (replay.checks[nextCheck].digest != digest.Value()) {
        const std::string since = lastMatchedCheck < 0
                                      ? "no earlier check"
                                      : "the check at frame " + std::to_string(lastMatchedCheck);
        Diverge(frame, "its check differs (" + since + " matched)");
        return;
    }
    lastMatchedCheck = frame;
    ++nextCheck;
}

ReplayVerdict ReplayVerifier::Finish(int endedInPass, std::size_t drawsMade, int playedFrames) {
    if (verdict.result == ReplayResult::Diverged) return verdict;
    // The frames to play run out where the recording ends, so a game that ends by itself
    // before that has gone its own way.
    if (endedInPass < playedFrames) {
        Diverge(endedInPass, "the game ended there, the recording goes on to frame " +
                                 std::to_string(FramesToPlay(replay)));
        return verdict;
    }
    if (playedFrames < FramesToPlay(replay)) return verdict;
    if (replay.end) {
        CheckEnd(drawsMade);
    } else {
        verdict = {ReplayResult::CutShort, std::max(lastSteppedFrame, 0), {}};
    }
    return verdict;
}

void ReplayVerifier::CheckEnd(std::size_t drawsMade) {
    const int frame = replay.end->frame;
    if (drawsMade > replay.draws.size()) {
        Diverge(frame, "the game drew chance more often than the recording holds draws");
    } else if (digest.Value() != replay.end->digest) {
        Diverge(frame, "the game's end differs from the recording's");
    } else if (drawsMade < replay.draws.size()) {
        Diverge(frame, "the recording holds " + std::to_string(replay.draws.size() - drawsMade) +
                           " chance draws the game never made");
    }
}

void ReplayVerifier::Diverge(int frame, std::string detail) {
    verdict = {ReplayResult::Diverged, frame, std::move(detail)};
}
