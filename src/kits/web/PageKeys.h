// The one key state the page's keyboard, touch buttons and gamepads all hold keys in.
#pragma once

#include "platform/KeyHolders.h"

// Touch buttons and gamepads are devices beside the keyboard; gamepads take the browser's pad
// numbers, from 0 up.
constexpr int TouchDevice = -2;

KeyHolders& PageKeys();

// The device holds keys now; it is let go of when the player goes away.
void NoteDevice(int device);

// Lets go of every key of every device, for a player who has gone away.
void ReleaseAllDevices();

// Reads the gamepads into the key state, once a frame before the snapshot.
void ReadGamepads();
