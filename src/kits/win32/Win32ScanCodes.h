// Which key code each Windows key message gives. Windows reports the set-1 scan code and an
// extended bit, which is the game's own numbering; the shared table decides which codes are
// keys at all, so a fake key Windows sends alongside the arrows (an extended Shift) is none.
#pragma once

#include "platform/KeyPositions.h"

constexpr int SetOneExtended = 128;
// Pause and Num Lock share scan code 0x45; Windows marks Num Lock as the extended one, the
// other way round from the keyboard's own codes.
constexpr int SharedPauseScanCode = 0x45;

// The key code of a scan code and extended bit, or 0 for a key the table does not know.
constexpr int KeyCodeOfScanCode(int scanCode, bool extended) {
    if (scanCode == SharedPauseScanCode) extended = !extended;
    const int code = scanCode + (extended ? SetOneExtended : 0);
    for (const KeyPosition& key : KeyPositions) {
        if (key.code == code) return code;
    }
    return 0;
}

static_assert(KeyCodeOfScanCode(0x01, false) == KeyCodeOfWebCode("Escape"));
static_assert(KeyCodeOfScanCode(0x1C, false) == KeyCodeOfWebCode("Enter"));
static_assert(KeyCodeOfScanCode(0x1C, true) == KeyCodeOfWebCode("NumpadEnter"));
static_assert(KeyCodeOfScanCode(0x48, true) == KeyCodeOfWebCode("ArrowUp"));
static_assert(KeyCodeOfScanCode(0x48, false) == KeyCodeOfWebCode("Numpad8"));
static_assert(KeyCodeOfScanCode(0x45, true) == KeyCodeOfWebCode("NumLock"));
static_assert(KeyCodeOfScanCode(0x45, false) == KeyCodeOfWebCode("Pause"));
static_assert(KeyCodeOfScanCode(0x2A, true) == 0);
