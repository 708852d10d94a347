// The keyboard as the window's key events report it.
#pragma once

#include <SDL_events.h>

// Feeds one key event into the snapshot that ReadKeyboard hands out.
void NoteKeyEvent(const SDL_KeyboardEvent& event);
