// ReadKeyboard on SDL: the snapshot is latched from key events, not read from SDL's key state,
// which would miss a key pressed and released within one frame.
#include "platform/sdl/SdlKeyboard.h"

#include "platform/KeyLatch.h"
#include "platform/Kit.h"
#include "platform/sdl/ScanCodeTable.h"
#include "platform/sdl/WindowKitHooks.h"

namespace {
KeyLatch latch;
}

void NoteKeyEvent(const SDL_KeyboardEvent& event) {
    const int code = KeyCodeOf(event.keysym.scancode);
    if (event.type == SDL_KEYDOWN) {
        latch.Press(code);
    } else {
        latch.Release(code);
    }
}

int ReadKeyboard(std::uint8_t* keys) {
    latch.TakeSnapshot(keys);
    if (GetWindowKitHooks().keyboardRead != nullptr) GetWindowKitHooks().keyboardRead(keys);
    return 0;
}
