// The same keys and draws the headless playback hands out, taken in the same order.
#include "window-replay/WindowPlayback.h"

#include <algorithm>

#include "app/KeyCodes.h"

bool WindowPlayback::PassBegins() {
    ++frame;
    return frame >= frames;
}

void WindowPlayback::KeysRead(std::uint8_t* keys) {
    const bool escapePressed = keys[KeyEscape] == 1;
    while (nextKeyChange < replay.keyChanges.size() &&
           replay.keyChanges[nextKeyChange].frame <= frame) {
        recordedKeys = replay.keyChanges[nextKeyChange].keys;
        ++nextKeyChange;
    }
    std::copy(recordedKeys.begin(), recordedKeys.end(), keys);
    if (escapePressed && recordedKeys[KeyEscape] != 1) {
        keys[KeyEscape] = 1;
        escaped = true;
    }
}

int WindowPlayback::Drawn(int n) {
    const std::size_t draw = drawsMade++;
    if (n < 0 || draw >= replay.draws.size()) return 0;
    return static_cast<int>(replay.draws[draw] % (static_cast<std::uint32_t>(n) + 1));
}

void WindowPlayback::SceneStepped(Scene next) { verifier.AfterStep(frame, next, drawsMade); }

ReplayVerdict WindowPlayback::Finish() {
    return verifier.Finish(frame, drawsMade, escaped ? frame : frames);
}
