// The frame loop, one pass at a time: pump, clear, keys, the scene's step, the readout, the
// wait and the present.
#pragma once

#include "app/Scene.h"
#include "app/SpineOnly.h"

class FrameLoop {
public:
    // Runs one pass; false when the loop has ended (window closed, a failure at the head of
    // the loop, Escape held, or the quit scene reached).
    bool RunFrame();
    Scene CurrentScene() const { return scene; }

private:
    Scene scene = SceneTitle;
};

// A watcher told after every scene step, with the scene that step leads to. The game never
// installs one; the tools around it do, to trace or record the game's state.
using SceneStepWatcher = void (*)(Scene next);
void WatchSceneSteps(SceneStepWatcher watcher);
