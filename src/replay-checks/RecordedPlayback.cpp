// One playback for every program that plays a recording.
#include "replay-checks/RecordedPlayback.h"

#include <algorithm>

// Both this object and its verifier keep a reference to the recording, which must outlive them.
RecordedPlayback::RecordedPlayback(const Replay& recording)
    : replay(recording), verifier(recording) {
    if (replay.challenge) challengeDraws.Seed(*replay.challenge);
}

const std::array<std::uint8_t, KeyCount>& RecordedPlayback::KeysIn(int frame) {
    const KeyTimeline& changes = replay.keyChanges;
    bool changed = false;
    // The cursor only moves forward, so asking for an earlier frame would give later keys. With
    // changes at frames 3 and 7, frames 0 to 2 get no keys, 3 to 6 the first change, and 7 onward
    // the second.
    while (nextKeyChange < changes.Size() && changes.FrameAt(nextKeyChange) <= frame) {
        ++nextKeyChange;
        changed = true;
    }
    if (changed) recordedKeys = changes.KeysAt(nextKeyChange - 1);
    return recordedKeys;
}

int RecordedPlayback::Draw(int n) {
    // Draws past the recording's end are counted too: that excess is how the verifier learns the
    // draws ran out, while the game is handed 0.
    const std::size_t draw = drawsMade++;
    if (replay.challenge) return ChallengeDraw(draw, n);
    if (draw >= replay.draws.size()) return 0;
    // RandomUpTo(n) has n + 1 choices, and only one for n below 0.
    const long long choices = std::max(n, 0) + 1LL;
    // For n = 6 there are 7 choices, so a recorded 6 passes and a 7 is reported.
    if (replay.draws[draw] >= choices) verifier.DrawOutOfRange(replay.draws[draw], choices);
    return ScriptedDraw(replay.draws[draw], n);
}

int RecordedPlayback::ChallengeDraw(std::size_t draw, int n) {
    // The generator is advanced even when a recorded draw exists, so that it is at the right place
    // in its sequence once the recorded ones run out.
    const int expected = challengeDraws.UpTo(n);
    if (draw >= replay.draws.size()) return expected;
    const std::uint32_t recorded = replay.draws[draw];
    if (recorded != static_cast<std::uint32_t>(expected)) {
        verifier.NotTheChallengesDraw(draw, recorded, expected);
    }
    return ScriptedDraw(recorded, n);
}

void RecordedPlayback::SceneStepped(int frame, Scene next) {
    verifier.AfterStep(frame, next, drawsMade);
}

ReplayVerdict RecordedPlayback::Finish(int endedInPass, int playedFrames) {
    return verifier.Finish(endedInPass, drawsMade, playedFrames);
}
