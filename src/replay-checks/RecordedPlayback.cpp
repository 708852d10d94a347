// One playback for every program that plays a recording.
#include "replay-checks/RecordedPlayback.h"

#include "platform/RandomSource.h"

const std::array<std::uint8_t, KeyCount>& RecordedPlayback::KeysIn(int frame) {
    while (nextKeyChange < replay.keyChanges.size() &&
           replay.keyChanges[nextKeyChange].frame <= frame) {
        recordedKeys = replay.keyChanges[nextKeyChange].keys;
        ++nextKeyChange;
    }
    return recordedKeys;
}

int RecordedPlayback::Draw(int n) {
    const std::size_t draw = drawsMade++;
    if (draw >= replay.draws.size()) return 0;
    return ScriptedDraw(replay.draws[draw], n);
}

void RecordedPlayback::SceneStepped(int frame, Scene next) {
    verifier.AfterStep(frame, next, drawsMade);
}

ReplayVerdict RecordedPlayback::Finish(int endedInPass, int playedFrames) {
    return verifier.Finish(endedInPass, drawsMade, playedFrames);
}
