// The game's one window: a plain Win32 window whose client area shows the canvas, scaled by
// whole multiples and centred on black.
#pragma once

#include <windows.h>

// Registers the window class and opens the window with the remembered mode and caption, its
// client area 640 x 480. On failure it says why on stderr and returns false.
bool OpenGameWindow();

// Safe to call whether or not OpenGameWindow ran or succeeded.
void CloseGameWindow();

// Shows the canvas in the window's client area through the device context.
bool PaintCanvas(HDC deviceContext);

// Switches between the window and borderless fullscreen on the monitor the window is on.
void ToggleFullscreen();
