// Playing a recording headless: the frame in progress is the kit's, the keys and draws the
// playback's.
#include "replay-runner/ReplayPlayback.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/KitHooks.h"

void SetUpPlayback(const Replay& replay, RecordedPlayback& playback, const ReplayOptions& options,
                   HeadlessSetup& setup) {
    setup.frames = FramesToPlay(replay);
    if (options.framesGiven) setup.frames = std::min(setup.frames, options.frames);
    KitHooks hooks;
    hooks.keyboardRead = [&playback](std::uint8_t* keys) {
        const KeyboardState recorded = playback.KeysIn(HeadlessFrame());
        std::copy(recorded.begin(), recorded.end(), keys);
    };
    hooks.randomDrawn = [&playback](int n, int) { return playback.Draw(n); };
    AttachKitHooks(std::move(hooks));
}
