// The program itself: start the kit, run the frame loop, shut down. Returns the exit code.
#pragma once

#include "app/Scene.h"

int RunVorblex();

// A watcher told after every scene step, with the scene that step leads to. Only the
// replay tool installs one, to write its trace.
using SceneStepWatcher = void (*)(Scene next);
void WatchSceneSteps(SceneStepWatcher watcher);

// Puts every process-wide value back as it is when the program is loaded, so that the
// headless runner can play several games in one process.
void RestoreLoadState();
