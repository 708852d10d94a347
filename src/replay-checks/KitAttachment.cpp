// Both attachments are one set of kit hooks and one scene watcher.
#include "replay-checks/KitAttachment.h"

#include <cstdint>
#include <utility>

#include "platform/KitHooks.h"
#include "replay-checks/GameRecorder.h"
#include "replay-checks/WatchedPlayback.h"

// The hooks hold the playback by reference. The keyboard hook overwrites the kit's snapshot in
// place and the draw hook drops the kit's own value, so the game gets the recording's input in
// both cases.
void AttachPlayback(WatchedPlayback& playback, SceneStepWatcher alsoOnScene) {
    KitHooks hooks;
    hooks.passBegins = [&playback] { return playback.PassBegins(); };
    hooks.keyboardRead = [&playback](std::uint8_t* keys) { playback.KeysRead(keys); };
    hooks.randomDrawn = [&playback](int n, int) { return playback.Drawn(n); };
    hooks.passStaysShown = [&playback] { return playback.IsLastPass(); };
    AttachKitHooks(std::move(hooks));
    WatchSceneSteps([&playback, also = std::move(alsoOnScene)](Scene next) {
        playback.SceneStepped(next);
        if (also) also(next);
    });
}

void AttachRecorder(GameRecorder& recorder, RecordingSteer steer) {
    KitHooks hooks;
    hooks.passBegins = [&recorder, ends = std::move(steer.endsGame)] {
        recorder.PassBegins();
        return ends && ends();
    };
    hooks.keyboardRead = [&recorder, steerKeys = std::move(steer.keys)](std::uint8_t* keys) {
        // Steering edits the snapshot before it is recorded, so the recording holds the keys the
        // game really got and replays without the steer.
        if (steerKeys) steerKeys(keys);
        recorder.KeysRead(keys);
    };
    hooks.randomDrawn = [&recorder, chance = std::move(steer.chance)](int n, int value) {
        // Replaced before it is noted, so the value recorded and the value returned to the game
        // are the same one.
        if (chance) value = chance(n);
        recorder.Drawn(value);
        return value;
    };
    AttachKitHooks(std::move(hooks));
    WatchSceneSteps([&recorder, also = std::move(steer.alsoOnScene)](Scene next) {
        recorder.SceneStepped(next);
        if (also) also(next);
    });
}

void DetachFromKit() {
    // The lambdas replaced here refer to the playback or recorder, so detach before that object is
    // destroyed if the kit may still run.
    AttachKitHooks({});
    WatchSceneSteps(nullptr);
}
