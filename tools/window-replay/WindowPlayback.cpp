// The same keys and draws the headless playback hands out, taken in the same order.
#include "window-replay/WindowPlayback.h"

#include <algorithm>

#include "app/KeyCodes.h"
#include "platform/RandomSource.h"

bool WindowPlayback::PassBegins() {
    ++frame;
    return frame >= frames;
}

void WindowPlayback::KeysRead(std::uint8_t* keys) {
    const bool escapeDown = keys[KeyEscape] == 1;
    while (nextKeyChange < replay.keyChanges.size() &&
           replay.keyChanges[nextKeyChange].frame <= frame) {
        recordedKeys = replay.keyChanges[nextKeyChange].keys;
        ++nextKeyChange;
    }
    std::copy(recordedKeys.begin(), recordedKeys.end(), keys);
    if (escapeDown) keys[KeyEscape] = 1;
}

int WindowPlayback::Drawn(int n) {
    const std::size_t draw = drawsMade++;
    if (draw >= replay.draws.size()) return 0;
    return ScriptedDraw(replay.draws[draw], n);
}

void WindowPlayback::SceneStepped(Scene next) {
    lastScene = next;
    verifier.AfterStep(frame, next, drawsMade);
}

// A game that ends early by itself (game over, the title's "exit", a recorded Escape) has gone
// its own way; one the watcher stopped (Escape, the window closed) was only cut short.
ReplayVerdict WindowPlayback::Finish() {
    const bool endedByTheGame = lastScene == SceneQuit || recordedKeys[KeyEscape] == 1;
    const bool stoppedByWatcher = frame < frames && !endedByTheGame;
    return verifier.Finish(frame, drawsMade, stoppedByWatcher ? frame : frames);
}
