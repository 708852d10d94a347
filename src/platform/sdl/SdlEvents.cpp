// PumpWindowMessages on SDL: drains the event queue, feeding the keyboard and noting a close.
#include <SDL_events.h>

#include "platform/Kit.h"
#include "platform/sdl/SdlKeyboard.h"
#include "platform/sdl/WindowKitHooks.h"

namespace {

// Once the window has been asked to close it stays closing: the game leaves at its next pump.
bool closing = false;

void HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:  // also what SDL turns SIGTERM and SIGINT into
            closing = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) closing = true;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            NoteKeyEvent(event.key);
            break;
        default:
            break;
    }
}

}  // namespace

int PumpWindowMessages() {
    const auto hook = GetWindowKitHooks().passBegins;
    if (hook != nullptr && hook()) closing = true;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) HandleEvent(event);
    return closing ? 1 : 0;
}
