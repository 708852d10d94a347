// The window's size on a scaled monitor: the canvas at the whole multiple nearest the
// monitor's scale that fits its work area.
#pragma once

#include <windows.h>

// The DPI of the monitor the window is on, 96 at 100 %.
UINT WindowDotsPerInch(HWND window);

// The middle of the work area of the monitor the window is on.
POINT WorkAreaCentre(HWND window);

// Sizes the window so its client area shows the canvas at the whole multiple ChooseWindowScale
// picks for a monitor of the given DPI, centred on the given point.
void FitWindowToMonitorScale(HWND window, UINT dotsPerInch, POINT centre);
