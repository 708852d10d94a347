// Program entry and the frame loop.
#include "app/Program.h"

#include "app/FrameRate.h"
#include "app/GameObjects.h"
#include "app/InputState.h"
#include "app/KeyCodes.h"
#include "menu/OptionMenu.h"
#include "menu/TitleMenu.h"
#include "platform/Kit.h"
#include "play/BlockField.h"

namespace {

SceneStepWatcher sceneStepWatcher = nullptr;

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
            return GetOptionMenu()->StepAndDraw(true) ? SceneTitle : SceneOption;
        case SceneQuit:
            break;
    }
    return scene;
}

// A scene chosen in one frame takes effect in the next; the frame that chose it is still
// finished and presented.
void RunFrameLoop() {
    Scene scene = SceneTitle;
    for (;;) {
        if (PumpWindowMessages() != 0) return;
        if (ClearBackBuffer() != 0) return;
        GetInputState()->Refresh();
        if (GetInputState()->HeldFrames(KeyEscape) != 0) return;
        if (scene == SceneQuit) return;
        scene = StepScene(scene);
        if (sceneStepWatcher != nullptr) sceneStepWatcher(scene);
        DrawFpsReadout();
        GetFrameRate()->Wait();
        PresentFrame();
    }
}

}  // namespace

void WatchSceneSteps(SceneStepWatcher watcher) { sceneStepWatcher = watcher; }

int RunVorblex() {
    ChangeWindowMode(WindowedMode);
    SetWindowTitle("Vorblex");
    if (InitKit() == -1) return -1;
    if (SelectBackBuffer(BackBuffer) != 0) {
        // The kit did start, so it is shut down again rather than left open.
        EndKit();
        return -1;
    }
    CreateGameObjects();
    RunFrameLoop();
    DestroyGameObjects();
    EndKit();
    return 0;
}
