// Divergence is reported once, at the first frame where it shows: everything after it differs
// only because of it. A verdict of success is only given for what was compared.
#include "replay-checks/ReplayVerifier.h"

#include <algorithm>
#include <limits>

namespace {

// Kept as long long so that a frame of 2147483647 plus one can be compared and clamped without
// overflowing int.
constexpr long long LargestFrames = std::numeric_limits<int>::max();

int ClampedFrames(long long frames) { return static_cast<int>(std::min(frames, LargestFrames)); }

}  // namespace

// The end line names the pass that ended the game, which is already the number of frames before
// it. A check or key line names a frame that must itself be played, hence the + 1: a last check at
// frame 60 gives 61 frames.
int FramesToPlay(const Replay& replay) {
    if (replay.end) return replay.end->frame;
    if (!replay.checks.empty()) return ClampedFrames(replay.checks.back().frame + 1LL);
    const KeyTimeline& keys = replay.keyChanges;
    return keys.Empty() ? 0 : ClampedFrames(keys.FrameAt(keys.Size() - 1) + 1LL);
}

// The digest takes in the frame before anything else, since a check covers every frame up to its
// own. Draw faults are tested before the check because a wrong draw can also change the digest,
// and naming the draw says more.
void ReplayVerifier::AfterStep(int frame, Scene next, std::size_t drawsSoFar) {
    digest.AddFrame(frame, next);
    if (HasDiverged()) return;
    // The fault was noted while the game was drawing, where no frame number is at hand; here it
    // gets its frame.
    if (drawFault) {
        Diverge(frame, *drawFault);
        return;
    }
    if (DrawsRanOut(drawsSoFar)) {
        Diverge(frame, "the game drew chance more often than the recording holds draws (" +
                           std::to_string(replay.draws.size()) + ")");
        return;
    }
    // The recorder checks only frames the game stepped, so a check the game stepped past was
    // never the game's.
    if (nextCheck < replay.checks.size() && replay.checks[nextCheck].frame < frame) {
        // A check is passed over only by matching, so one still waiting behind the current frame
        // was missed: stepping frame 46 while the next check is for 45 ends here.
        Diverge(frame, "the recording checks frame " +
                           std::to_string(replay.checks[nextCheck].frame) +
                           ", which the game never stepped");
        return;
    }
    // The first test also keeps the index within the checks once all are compared.
    if (EveryCheckCompared() || replay.checks[nextCheck].frame != frame) return;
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

void ReplayVerifier::DrawOutOfRange(std::uint32_t value, long long choices) {
    // The first fault is kept, as later ones may only follow from it.
    if (drawFault) return;
    drawFault = "the recording hands the game the draw " + std::to_string(value) +
                " where it drew among " + std::to_string(choices) + " choices";
}

void ReplayVerifier::NotTheChallengesDraw(std::size_t draw, std::uint32_t recorded, int expected) {
    if (drawFault) return;
    drawFault = "not the challenge's pieces: the recording hands the game the draw " +
                std::to_string(recorded) + " where the challenge's draw " +
                std::to_string(draw + 1) + " is " + std::to_string(expected);
}

// Take a recording of 300 frames. A game that ends by itself in pass 120 with 300 to play diverges
// at 120. If the watcher stops it there, playedFrames is 120 as well, so the first test passes and
// the result is StoppedEarly.
ReplayVerdict ReplayVerifier::Finish(int endedInPass, std::size_t drawsMade, int playedFrames) {
    if (HasDiverged()) return verdict;
    const int recordedFrames = FramesToPlay(replay);
    // The frames to play run out where the recording ends, so a game that ends by itself
    // before that has gone its own way.
    if (endedInPass < playedFrames) {
        Diverge(endedInPass, "the game ended there, the recording goes on to frame " +
                                 std::to_string(recordedFrames));
        return verdict;
    }
    if (playedFrames < recordedFrames) {
        verdict = {ReplayResult::StoppedEarly, lastMatchedCheck, endedInPass, {}};
    } else if (replay.end) {
        // The verdict is still its default, Matches, and stays so unless CheckEnd finds a
        // difference.
        CheckEnd(drawsMade);
    } else if (!EveryCheckCompared()) {
        Diverge(endedInPass, UnreachedCheck());
    } else {
        const ReplayResult result =
            lastMatchedCheck < 0 ? ReplayResult::NothingChecked : ReplayResult::CutShort;
        verdict = {result, lastMatchedCheck, endedInPass, {}};
    }
    return verdict;
}

// The end digest also covers the frames after the last check, and the draw count catches draws
// made after the last step. Unused draws are looked for last, since a game can reach the same
// state without having made them.
void ReplayVerifier::CheckEnd(std::size_t drawsMade) {
    const int frame = replay.end->frame;
    if (!EveryCheckCompared()) {
        Diverge(frame, UnreachedCheck());
    } else if (DrawsRanOut(drawsMade)) {
        Diverge(frame, "the game drew chance more often than the recording holds draws");
    } else if (digest.Value() != replay.end->digest) {
        Diverge(frame, "the game's end differs from the recording's");
    } else if (drawsMade < replay.draws.size()) {
        Diverge(frame, "the recording holds " + std::to_string(replay.draws.size() - drawsMade) +
                           " chance draws the game never made");
    }
}

// Call only while a check is still waiting, as it reads the one at nextCheck.
std::string ReplayVerifier::UnreachedCheck() const {
    return "the recording checks frame " + std::to_string(replay.checks[nextCheck].frame) +
           ", which the game never reached";
}

// Replaces the whole verdict, so callers return early once HasDiverged is true to keep the first
// difference found.
void ReplayVerifier::Diverge(int frame, std::string detail) {
    verdict = {ReplayResult::Diverged, frame, 0, std::move(detail)};
}
