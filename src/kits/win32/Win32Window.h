// The game's one window: a plain Win32 window whose client area shows the canvas, scaled by
// whole multiples and centred on black.
#pragma once

#include <windows.h>

// Registers the window class and opens the window with the remembered mode and caption,
// centred on its monitor, its client area the canvas at the monitor's whole multiple. On
// failure it tells the player why (Win32StartFailure.h) and returns false.
bool OpenGameWindow();

// Safe to call whether or not OpenGameWindow ran or succeeded.
void CloseGameWindow();

// Shows the canvas in the window's client area through the device context.
bool PaintCanvas(HDC deviceContext);

// Switches between the window and borderless fullscreen on the monitor the window is on.
void ToggleFullscreen();

// Moved to a monitor of another scale, the window keeps showing whole canvas pixels: it takes
// the size that monitor's whole multiple gives, centred where Windows suggests. Fullscreen
// keeps to the monitor.
void FollowDpiChange(UINT dotsPerInch, const RECT& suggested);
