// ReadKeyboard in a page: key events are latched as they come, so a tap shorter than a frame
// is still seen.
#include <emscripten/emscripten.h>

#include "platform/KeyLatch.h"
#include "platform/Kit.h"
#include "platform/web/WebPage.h"

namespace {
KeyLatch latch;
}

EMSCRIPTEN_KEEPALIVE void vorblex_key_event(int code, int down) {
    if (down != 0) {
        latch.Press(code);
    } else {
        latch.Release(code);
    }
}

// The page loses the key-up of every key held while it loses the focus.
EMSCRIPTEN_KEEPALIVE void vorblex_release_keys() { latch.ReleaseAll(); }

int ReadKeyboard(std::uint8_t* keys) {
    latch.TakeSnapshot(keys);
    return 0;
}
