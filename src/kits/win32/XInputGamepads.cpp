// XInput is polled: each pump reads the state of every connected slot and turns button and
// stick changes into key holds, as key messages do for the keyboard.
#include "kits/win32/XInputGamepads.h"

#include <cstdio>

#include "kits/win32/Win32KeyState.h"
#include "kits/win32/XInputPadButtons.h"

namespace {

using GetStateFunction = DWORD(WINAPI*)(DWORD, XINPUT_STATE*);

struct PadSlot {
    bool connected = false;
    StickDirection stick = StickDirection::None;
    // Asking an empty slot costs far more than a connected one, so an empty slot is asked
    // again only once in this many pumps (about a second): a pad plugged in wakes quickly.
    int pumpsUntilAsked = 0;
};

constexpr int EmptySlotPumps = 60;
// The stick holds its arrow as one control, numbered after the button bits.
constexpr int StickControl = 1 << 16;

HMODULE library = nullptr;
GetStateFunction getState = nullptr;
std::array<PadSlot, XUSER_MAX_COUNT> slots;

HMODULE LoadFromSystemFolder(const wchar_t* name) {
    return LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

void Unplug(int slot) {
    ReleaseDeviceKeys(slot);
    slots[static_cast<std::size_t>(slot)] = PadSlot{};
    slots[static_cast<std::size_t>(slot)].pumpsUntilAsked = EmptySlotPumps;
}

void NoteState(int slot, const XINPUT_GAMEPAD& pad) {
    for (const XInputPadButton& pair : XInputPadButtons) {
        const int code = KeyCodeOfPadButton(pair.button);
        if (code == 0) continue;
        const bool down = (pad.wButtons & pair.bit) != 0;
        NoteControlKey({slot, pair.bit}, down ? code : 0);
    }
    PadSlot& state = slots[static_cast<std::size_t>(slot)];
    state.stick = NextXInputStickDirection(state.stick, pad.sThumbLX, pad.sThumbLY);
    NoteControlKey({slot, StickControl}, KeyCodeOfStick(state.stick));
}

void PollSlot(int slot) {
    PadSlot& state = slots[static_cast<std::size_t>(slot)];
    if (!state.connected && state.pumpsUntilAsked-- > 0) return;
    XINPUT_STATE reading{};
    if (getState(static_cast<DWORD>(slot), &reading) != ERROR_SUCCESS) {
        if (state.connected) Unplug(slot);
        state.pumpsUntilAsked = EmptySlotPumps;
        return;
    }
    state.connected = true;
    NoteState(slot, reading.Gamepad);
}

}  // namespace

void OpenGamepads() {
    library = LoadFromSystemFolder(L"xinput1_4.dll");
    if (library == nullptr) library = LoadFromSystemFolder(L"xinput9_1_0.dll");
    if (library != nullptr) {
        getState = reinterpret_cast<GetStateFunction>(
            reinterpret_cast<void*>(GetProcAddress(library, "XInputGetState")));
    }
    if (getState == nullptr) {
        std::fprintf(stderr, "vorblex: gamepads are not available: no XInput on this system\n");
        CloseGamepads();
    }
}

void CloseGamepads() {
    for (int slot = 0; slot < static_cast<int>(slots.size()); ++slot) {
        if (slots[static_cast<std::size_t>(slot)].connected) Unplug(slot);
        slots[static_cast<std::size_t>(slot)] = PadSlot{};
    }
    if (library != nullptr) FreeLibrary(library);
    library = nullptr;
    getState = nullptr;
}

void PollGamepads() {
    if (getState == nullptr) return;
    for (int slot = 0; slot < static_cast<int>(slots.size()); ++slot) PollSlot(slot);
}
