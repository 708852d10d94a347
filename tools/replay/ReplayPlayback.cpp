// Playing a recording headless: its keys by frame, and its draws handed out in turn.
#include "replay/ReplayPlayback.h"

#include <algorithm>

#include "replay/ReplayVerifier.h"

void SetUpPlayback(const Replay& replay, const ReplayOptions& options, HeadlessSetup& setup) {
    setup.frames = FramesToPlay(replay);
    if (options.framesGiven) setup.frames = std::min(setup.frames, options.frames);
    for (const ReplayKeyChange& change : replay.keyChanges) {
        setup.keyChanges.Add(change.frame, change.keys);
    }
    setup.randomValues.assign(replay.draws.begin(), replay.draws.end());
}
