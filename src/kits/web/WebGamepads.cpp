// The browser's gamepads into the key state: the page reads each pad once a frame and hands its
// buttons and left stick here, where they become keys as on the desktop.
#include <map>

#include "kits/web/PageKeys.h"
#include "kits/web/StandardPadButtons.h"
#include "kits/web/WebPage.h"
#include "platform/StickDirection.h"

namespace {

// The direction each pad's stick gave last, for the stick's hysteresis.
std::map<int, StickDirection> sticks;

}  // namespace

void ReadGamepads() { vorblex_page_read_gamepads(); }

void vorblex_gamepad_state(int pad, unsigned buttons, double stickX, double stickY) {
    constexpr int ButtonBits = 32;
    NoteDevice(pad);
    for (int button = 0; button < ButtonBits; ++button) {
        const bool down = (buttons >> button & 1U) != 0;
        PageKeys().Hold(KeyInput{pad, button}, down ? KeyCodeOfStandardButton(button) : 0);
    }
    StickDirection& stick = sticks[pad];
    stick =
        NextStickDirection(stick, StickAxisOnDesktopScale(stickX), StickAxisOnDesktopScale(stickY));
    PageKeys().Hold(KeyInput{pad, StandardStickControl}, KeyCodeOfStick(stick));
}

// A pad that went away lets go of whatever it held.
void vorblex_gamepad_gone(int pad) {
    PageKeys().ReleaseDevice(pad);
    sticks.erase(pad);
}
