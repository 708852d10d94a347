// Playing a recording headless: the frame in progress is the kit's, the keys and draws the
// playback's.
#include "replay-runner/ReplayPlayback.h"

#include <algorithm>

void SetUpPlayback(const Replay& replay, RecordedPlayback& playback, const ReplayOptions& options,
                   HeadlessSetup& setup) {
    setup.frames = FramesToPlay(replay);
    if (options.framesGiven) setup.frames = std::min(setup.frames, options.frames);
    setup.liveKeys = [&playback](KeyboardState& keys) { keys = playback.KeysIn(HeadlessFrame()); };
    setup.drawChance = [&playback](int n) { return playback.Draw(n); };
}
