// Gamepads through SDL's game-controller API: any number, plugged in or out at any time.
#pragma once

#include <SDL_events.h>

// Starts SDL's game-controller support; gamepads already plugged in arrive as events. Without
// it the game is played from the keyboard, and this says so once on stderr.
void OpenGamepads();

// Lets go of every gamepad and stops the support; safe when OpenGamepads failed or never ran.
void CloseGamepads();

// Feeds a game-controller event into the key state; any other event is left alone.
void NoteGamepadEvent(const SDL_Event& event);
