// ReadKeyboard in a page: key events are latched as they come, so a tap shorter than a frame
// is still seen.
#include <emscripten/emscripten.h>

#include "platform/KeyHolders.h"
#include "platform/Kit.h"
#include "platform/web/PageKitHooks.h"
#include "platform/web/WebPage.h"

namespace {
KeyHolders holders;
}

// The page names each key by its code, so the code is also the control that holds it.
EMSCRIPTEN_KEEPALIVE void vorblex_key_event(int code, int down) {
    holders.Hold(KeyInput{KeyboardDevice, code}, down != 0 ? code : 0);
}

// The page loses the key-up of every key held while it loses the focus.
EMSCRIPTEN_KEEPALIVE void vorblex_release_keys() { holders.ReleaseDevice(KeyboardDevice); }

int ReadKeyboard(std::uint8_t* keys) {
    holders.TakeSnapshot(keys);
    if (GetPageKitHooks().keyboardRead != nullptr) GetPageKitHooks().keyboardRead(keys);
    return 0;
}
