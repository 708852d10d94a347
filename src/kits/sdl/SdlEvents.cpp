// PumpWindowMessages on SDL: drains the event queue, feeding the key state, following the
// window's size and noting a close.
#include <SDL_events.h>

#include "kits/sdl/CanvasOnSurface.h"
#include "kits/sdl/SdlGamepads.h"
#include "kits/sdl/SdlKeyState.h"
#include "kits/sdl/SdlWindow.h"
#include "platform/Kit.h"
#include "platform/KitHooks.h"

namespace {

// Once the window has been asked to close it stays closing: the game leaves at its next pump.
bool closing = false;

void HandleWindowEvent(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_CLOSE) closing = true;
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) ForgetSurfaceSurround();
}

// F11 belongs to the window, but the game still sees it as a key like any other.
void HandleKey(const SDL_KeyboardEvent& event) {
    const bool fullscreenKey =
        event.type == SDL_KEYDOWN && event.repeat == 0 && event.keysym.scancode == SDL_SCANCODE_F11;
    if (fullscreenKey) ToggleFullscreen();
    NoteKeyEvent(event);
}

void HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:  // also what SDL turns SIGTERM and SIGINT into
            closing = true;
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(event.key);
            break;
        default:
            NoteGamepadEvent(event);
            break;
    }
}

}  // namespace

int PumpWindowMessages() {
    if (HookedPassEnds()) closing = true;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) HandleEvent(event);
    return closing ? 1 : 0;
}
