// The one key state the game reads: key messages and gamepads feed it.
#pragma once

#include <windows.h>

#include "platform/KeyHolders.h"

// Feeds one WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN or WM_SYSKEYUP into the key state.
void NoteKeyMessage(WPARAM virtualKey, LPARAM keyData);

// The window lost the keyboard: every key it held is let go, since their releases will go to
// another window.
void ReleaseKeyboardKeys();

// A gamepad control now holds this key code, or nothing with 0.
void NoteControlKey(KeyInput input, int code);

// Lets go of every key a gamepad holds, for one that was unplugged.
void ReleaseDeviceKeys(int device);
