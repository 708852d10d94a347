// A recorded game watched at its own pace, in the window or in the page: the kit's keyboard
// and chance are replaced by the recording's (through the one playback the headless runner
// uses too), except that Escape on the real keyboard still ends the game.
#pragma once

#include <cstdint>

#include "app/Scene.h"
#include "platform/Kit.h"
#include "replay-checks/RecordedPlayback.h"
#include "replay-format/ReplayFile.h"

class WatchedPlayback {
public:
    WatchedPlayback(const Replay& recording, int framesToPlay)
        : frames(framesToPlay), playback(recording) {}

    // True closes the window: the recording is over.
    bool PassBegins();
    void KeysRead(std::uint8_t* keys);
    int Drawn(int n);
    void SceneStepped(Scene next);
    ReplayVerdict Finish();
    // The pass whose frame is the last one shown when the recording plays to its end.
    bool IsLastPass() const { return frame == frames - 1; }

private:
    // Whether the watcher stopped the game (Escape, the window closed) before the recording's
    // end.
    bool StoppedByWatcher() const;

    int frames;
    int frame = -1;
    bool recordedEscape = false;  // in the last keys handed to the game
    Scene lastScene = SceneTitle;
    RecordedPlayback playback;
};
