// The frame loop, one pass at a time: pump, clear, keys, the scene's step, the readout, the
// wait and the present.
#pragma once

#include <functional>

#include "app/Scene.h"

class FrameLoop {
public:
    // Runs one pass; false when the loop has ended (window closed, a failure at the head of
    // the loop, Escape held, or the quit scene reached).
    bool RunFrame();

private:
    Scene scene = SceneTitle;
};

// A watcher told after every scene step, with the scene that step leads to: the replay tool's
// trace and checks, the recorder's checks, the soak's. Installing an empty one stops watching.
using SceneStepWatcher = std::function<void(Scene next)>;
void WatchSceneSteps(SceneStepWatcher watcher);
