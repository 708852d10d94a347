// The frame loop, one pass at a time: pump, clear, keys, the scene's step, the readout, the
// wait and the present.
#pragma once

#include "app/Scene.h"

class FrameLoop {
public:
    // Runs one pass; false when the loop has ended (window closed, a failure at the head of
    // the loop, Escape held, or the quit scene reached).
    bool RunFrame();
    Scene CurrentScene() const { return scene; }

private:
    Scene scene = SceneTitle;
};
