// The one key state the game reads: the keyboard's key events and the gamepads feed it.
#pragma once

#include <SDL_events.h>

#include "platform/KeyHolders.h"

// Feeds one key event into the snapshot that ReadKeyboard hands out.
void NoteKeyEvent(const SDL_KeyboardEvent& event);

// A gamepad control now holds this key code, or nothing with 0.
void NoteControlKey(KeyInput input, int code);

// Lets go of every key a gamepad holds, for one that was unplugged.
void ReleaseDeviceKeys(int device);
