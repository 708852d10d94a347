// The SDL kit in the conformance test: keys and the close reach it as events in SDL's queue,
// where the window system would put them.
#include <SDL.h>

#include "kits/conformance/KitUnderTest.h"
#include "platform/KeyPositions.h"

namespace {

SDL_Scancode PositionOf(int code) {
    // SDL numbers key positions by their USB usage.
    for (const KeyPosition& key : KeyPositions) {
        if (key.code == code) return static_cast<SDL_Scancode>(key.usbUsage);
    }
    return SDL_SCANCODE_UNKNOWN;
}

void PushKey(Uint32 type, int code) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = PositionOf(code);
    SDL_PushEvent(&event);
}

}  // namespace

namespace kit_under_test {

const char* Name() { return "SDL"; }
void Prepare() {}
void PressKey(int code) { PushKey(SDL_KEYDOWN, code); }
void ReleaseKey(int code) { PushKey(SDL_KEYUP, code); }
bool SeesTapsWithinAFrame() { return true; }

void CloseWindow() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

}  // namespace kit_under_test
