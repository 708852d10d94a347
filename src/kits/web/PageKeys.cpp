// ReadKeyboard in a page: key events and touch buttons are latched as they come, so a tap
// shorter than a frame is still seen, and the gamepads are read once a frame.
#include "kits/web/PageKeys.h"

#include <set>

#include "kits/web/WebPage.h"
#include "kits/web/WebTime.h"
#include "platform/KeyHolders.h"
#include "platform/Kit.h"
#include "platform/KitHooks.h"

namespace {
KeyHolders holders;
std::set<int> devices{KeyboardDevice, TouchDevice};
}  // namespace

KeyHolders& PageKeys() { return holders; }

void NoteDevice(int device) { devices.insert(device); }

void ReleaseAllDevices() {
    for (const int device : devices) holders.ReleaseDevice(device);
}

// The page names each key by its code, so the code is also the control that holds it.
void vorblex_key_event(int code, int down) {
    holders.Hold(KeyInput{KeyboardDevice, code}, down != 0 ? code : 0);
}

// Each finger is its own control, so one can hold Left while another taps X.
void vorblex_touch_event(int pointer, int code) {
    holders.Hold(KeyInput{TouchDevice, pointer}, code);
}

int ReadKeyboard(std::uint8_t* keys) {
    if (BrowserHasTurnThisPass()) ReadGamepads();
    holders.TakeSnapshot(keys);
    HookKeyboardRead(keys);
    return 0;
}
