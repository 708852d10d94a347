// Both attachments are one set of kit hooks and one scene watcher.
#include "replay-checks/KitAttachment.h"

#include <cstdint>
#include <utility>

#include "platform/KitHooks.h"
#include "replay-checks/GameRecorder.h"
#include "replay-checks/WatchedPlayback.h"

void AttachPlayback(WatchedPlayback& playback, SceneStepWatcher alsoOnScene) {
    KitHooks hooks;
    hooks.passBegins = [&playback] { return playback.PassBegins(); };
    hooks.keyboardRead = [&playback](std::uint8_t* keys) { playback.KeysRead(keys); };
    hooks.randomDrawn = [&playback](int n, int) { return playback.Drawn(n); };
    AttachKitHooks(std::move(hooks));
    WatchSceneSteps([&playback, also = std::move(alsoOnScene)](Scene next) {
        playback.SceneStepped(next);
        if (also) also(next);
    });
}

void AttachRecorder(GameRecorder& recorder, SceneStepWatcher alsoOnScene) {
    KitHooks hooks;
    hooks.passBegins = [&recorder] {
        recorder.PassBegins();
        return false;
    };
    hooks.keyboardRead = [&recorder](std::uint8_t* keys) { recorder.KeysRead(keys); };
    hooks.randomDrawn = [&recorder](int, int value) {
        recorder.Drawn(value);
        return value;
    };
    AttachKitHooks(std::move(hooks));
    WatchSceneSteps([&recorder, also = std::move(alsoOnScene)](Scene next) {
        recorder.SceneStepped(next);
        if (also) also(next);
    });
}

void DetachFromKit() {
    AttachKitHooks({});
    WatchSceneSteps(nullptr);
}
