// One pass of the frame loop and the step of each scene.
#include "app/spine/FrameLoop.h"

#include <utility>

#include "app/spine/FpsReadout.h"
#include "app/FrameRate.h"
#include "app/InputState.h"
#include "app/KeyCodes.h"
#include "menu/OptionMenu.h"
#include "menu/TitleMenu.h"
#include "platform/Kit.h"
#include "play/BlockField.h"

namespace {

SceneStepWatcher sceneStepWatcher;

Scene StepTitle() {
    TitleMenu& title = *GetTitleMenu();
    Scene next = SceneTitle;
    if (title.HandleKeys()) next = static_cast<Scene>(title.GetCursor() + 1);
    title.Draw();
    return next;
}

Scene StepScene(Scene scene) {
    switch (scene) {
        case SceneTitle:
            return StepTitle();
        case ScenePlay:
            return GetBlockField()->PlayStep() ? SceneQuit : ScenePlay;
        case SceneOption:
            return GetOptionMenu()->StepAndDraw(OptionScreenOpaque) ? SceneTitle : SceneOption;
        case SceneQuit:
            break;
    }
    return scene;
}

}  // namespace

void WatchSceneSteps(SceneStepWatcher watcher) { sceneStepWatcher = std::move(watcher); }

// A scene chosen in one pass takes effect in the next; the pass that chose it is still
// finished and presented.
bool FrameLoop::RunFrame() {
    if (PumpWindowMessages() != 0) return false;
    if (ClearBackBuffer() != 0) return false;
    GetInputState()->Refresh();
    if (GetInputState()->HeldFrames(KeyEscape) != 0) return false;
    if (scene == SceneQuit) return false;
    scene = StepScene(scene);
    if (sceneStepWatcher) sceneStepWatcher(scene);
    DrawFpsReadout();
    GetFrameRate()->Wait();
    PresentFrame();
    return true;
}
