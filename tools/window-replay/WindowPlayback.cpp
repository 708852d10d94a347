// The recorded game in the window: the one playback, with the real Escape let through.
#include "window-replay/WindowPlayback.h"

#include <algorithm>

#include "app/KeyCodes.h"

bool WindowPlayback::PassBegins() {
    ++frame;
    return frame >= frames;
}

void WindowPlayback::KeysRead(std::uint8_t* keys) {
    const bool escapeDown = keys[KeyEscape] == 1;
    const auto& recordedKeys = playback.KeysIn(frame);
    recordedEscape = recordedKeys[KeyEscape] == 1;
    std::copy(recordedKeys.begin(), recordedKeys.end(), keys);
    if (escapeDown) keys[KeyEscape] = 1;
}

int WindowPlayback::Drawn(int n) { return playback.Draw(n); }

void WindowPlayback::SceneStepped(Scene next) {
    lastScene = next;
    playback.SceneStepped(frame, next);
}

// A game that ends early by itself (game over, the title's "exit", a recorded Escape) has gone
// its own way; one the watcher stopped (Escape, the window closed) was only cut short.
ReplayVerdict WindowPlayback::Finish() {
    const bool endedByTheGame = lastScene == SceneQuit || recordedEscape;
    const bool stoppedByWatcher = frame < frames && !endedByTheGame;
    return playback.Finish(frame, stoppedByWatcher ? frame : frames);
}
