// Counting holders per key, so that one device letting go does not release a key another
// device still holds.
#include "platform/KeyHolders.h"

namespace {

constexpr bool IsKeyCode(int code) { return code > 0 && code < KeyCount; }

}  // namespace

void KeyHolders::Hold(KeyInput input, int code) {
    // An out-of-range code becomes 0, so heldCodes stores only codes that can index holderCounts.
    if (!IsKeyCode(code)) code = 0;
    const auto found = heldCodes.find(input);
    const int before = found == heldCodes.end() ? 0 : found->second;
    if (before == code) return;
    // The old key loses this control before the new one gains it, so a control counts towards one
    // key at a time.
    if (before != 0) RemoveHolder(before);
    if (code == 0) {
        heldCodes.erase(input);
        return;
    }
    heldCodes[input] = code;
    AddHolder(code);
}

void KeyHolders::ReleaseDevice(int device) {
    for (auto held = heldCodes.begin(); held != heldCodes.end();) {
        if (held->first.device != device) {
            ++held;
            continue;
        }
        RemoveHolder(held->second);
        held = heldCodes.erase(held);
    }
}

// With two controls on one key the count goes 1, 2, 1, 0, and the latch gets one press and one
// release.
void KeyHolders::AddHolder(int code) {
    if (holderCounts[code]++ == 0) latch.Press(code);
}

void KeyHolders::RemoveHolder(int code) {
    if (--holderCounts[code] == 0) latch.Release(code);
}
