// ReadKeyboard on Win32: the snapshot is latched from key messages, not read from
// GetKeyboardState, which would miss a key pressed and released within one frame.
#include "kits/win32/Win32KeyState.h"

#include "kits/win32/Win32ScanCodes.h"
#include "platform/Kit.h"

namespace {

KeyHolders holders;

struct ScanCode {
    int code;
    bool extended;
};

// Software that types by virtual key (an on-screen keyboard, some remote desktops) may leave
// the scan code out; Windows then says which key that virtual key stands for.
ScanCode ScanCodeOf(WPARAM virtualKey, LPARAM keyData) {
    constexpr int ExtendedPrefix = 0xE000;
    const int code = static_cast<int>((keyData >> 16) & 0xFF);
    const bool extended = ((keyData >> 24) & 1) != 0;
    if (code != 0) return {code, extended};
    const UINT mapped = MapVirtualKeyW(static_cast<UINT>(virtualKey), MAPVK_VK_TO_VSC_EX);
    return {static_cast<int>(mapped & 0xFF), (mapped & 0xFF00) == ExtendedPrefix};
}

}  // namespace

void NoteKeyMessage(WPARAM virtualKey, LPARAM keyData) {
    constexpr LPARAM ReleasedBit = static_cast<LPARAM>(1) << 31;
    const ScanCode scan = ScanCodeOf(virtualKey, keyData);
    const KeyInput input{KeyboardDevice, scan.code + (scan.extended ? SetOneExtended : 0)};
    const bool released = (keyData & ReleasedBit) != 0;
    holders.Hold(input, released ? 0 : KeyCodeOfScanCode(scan.code, scan.extended));
}

void ReleaseKeyboardKeys() { holders.ReleaseDevice(KeyboardDevice); }

void NoteControlKey(KeyInput input, int code) { holders.Hold(input, code); }

void ReleaseDeviceKeys(int device) { holders.ReleaseDevice(device); }

int ReadKeyboard(std::uint8_t* keys) {
    holders.TakeSnapshot(keys);
    return 0;
}
