// What the kit conformance test needs from a kit beyond its operations: starting it, and
// playing the part of the player at the keyboard and the window's close button. Each kit
// that runs here has its own small file behind these lines, linked with the same test.
#pragma once

namespace kit_under_test {

// The kit's name in the test's output.
const char* Name();

// Whatever the kit needs before InitKit (the headless kit's set-up; nothing for a window).
void Prepare();

// A key goes down or up as the player presses or releases it; the kit takes it in at its next
// PumpWindowMessages.
void PressKey(int code);
void ReleaseKey(int code);

// Whether the kit sees a key pressed and released between two frames. A window does; a key
// script cannot express it.
bool SeesTapsWithinAFrame();

// The player closes the window; the kit takes it in at its next PumpWindowMessages.
void CloseWindow();

}  // namespace kit_under_test
