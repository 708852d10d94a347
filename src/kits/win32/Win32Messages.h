// The window's messages: keys, focus, painting, closing and DPI changes.
#pragma once

#include <windows.h>

LRESULT CALLBACK GameWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Forgets a close from an earlier run of the kit.
void ResetWindowClosing();
