// ReadKeyboard on SDL: the snapshot is latched from key and gamepad events, not read from
// SDL's key state, which would miss a key pressed and released within one frame.
#include "kits/sdl/SdlKeyState.h"

#include "kits/sdl/ScanCodeTable.h"
#include "platform/Kit.h"
#include "platform/KitHooks.h"

namespace {
KeyHolders holders;
}

void NoteKeyEvent(const SDL_KeyboardEvent& event) {
    const KeyInput input{KeyboardDevice, static_cast<int>(event.keysym.scancode)};
    holders.Hold(input, event.type == SDL_KEYDOWN ? KeyCodeOf(event.keysym.scancode) : 0);
}

void NoteControlKey(KeyInput input, int code) { holders.Hold(input, code); }

void ReleaseDeviceKeys(int device) { holders.ReleaseDevice(device); }

int ReadKeyboard(std::uint8_t* keys) {
    holders.TakeSnapshot(keys);
    HookKeyboardRead(keys);
    return 0;
}
