// The game's one window, showing the canvas through the window's own surface.
#pragma once

// Starts SDL's video and opens the window with the remembered mode and caption. On failure
// it says why on stderr, leaves video shut down and returns false.
bool OpenWindow();

// Safe to call whether or not OpenWindow ran or succeeded.
void CloseWindow();

// Switches between the window and desktop fullscreen; the canvas is scaled to either.
void ToggleFullscreen();
