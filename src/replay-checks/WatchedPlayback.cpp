// The recorded game watched: the one playback, with the real Escape let through.
#include "replay-checks/WatchedPlayback.h"

#include <algorithm>

#include "app/KeyCodes.h"

// A divergence closes the window at once: every frame after it differs only because of it.
bool WatchedPlayback::PassBegins() {
    ++frame;
    return frame >= frames || playback.HasDiverged();
}

void WatchedPlayback::KeysRead(std::uint8_t* keys) {
    const bool escapeDown = keys[KeyEscape] == 1;
    const auto& recordedKeys = playback.KeysIn(frame);
    recordedEscape = recordedKeys[KeyEscape] == 1;
    std::copy(recordedKeys.begin(), recordedKeys.end(), keys);
    if (escapeDown) keys[KeyEscape] = 1;
}

int WatchedPlayback::Drawn(int n) { return playback.Draw(n); }

void WatchedPlayback::SceneStepped(Scene next) {
    lastScene = next;
    playback.SceneStepped(frame, next);
}

// A game that ends early by itself (game over, the title's "exit", a recorded Escape) has gone
// its own way; one the watcher stopped (Escape, the window closed) was only cut short.
bool WatchedPlayback::StoppedByWatcher() const {
    const bool endedByTheGame = lastScene == SceneQuit || recordedEscape;
    return frame < frames && !endedByTheGame;
}

ReplayVerdict WatchedPlayback::Finish() {
    return playback.Finish(frame, StoppedByWatcher() ? frame : frames);
}
