// The hooks' single set, empty unless a program attaches one.
#include "platform/KitHooks.h"

#include <utility>

namespace {
KitHooks attached;
}

void AttachKitHooks(KitHooks hooks) { attached = std::move(hooks); }
const KitHooks& AttachedKitHooks() { return attached; }

// Calling an empty std::function throws, so each wrapper tests its hook first; with none attached,
// the pass goes on.
bool HookedPassEnds() { return attached.passBegins && attached.passBegins(); }

void HookKeyboardRead(std::uint8_t* keys) {
    if (attached.keyboardRead) attached.keyboardRead(keys);
}

bool HookedPassStaysShown() { return attached.passStaysShown && attached.passStaysShown(); }

int HookedDraw(int n, int value) {
    // The hook's result is returned as it stands, with no check against 0..n.
    return attached.randomDrawn ? attached.randomDrawn(n, value) : value;
}
