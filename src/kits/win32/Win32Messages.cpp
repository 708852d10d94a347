// PumpWindowMessages on Win32: drains the thread's message queue, feeding the key state and
// noting a close, and polls the gamepads once per pump.
#include "kits/win32/Win32Messages.h"

#include "kits/win32/Win32KeyState.h"
#include "kits/win32/Win32Window.h"
#include "kits/win32/XInputGamepads.h"
#include "platform/Kit.h"

namespace {

// Once the window has been asked to close it stays closing: the game leaves at its next pump.
bool closing = false;

void Paint(HWND window) {
    PAINTSTRUCT paint;
    const HDC deviceContext = BeginPaint(window, &paint);
    if (deviceContext != nullptr) PaintCanvas(deviceContext);
    EndPaint(window, &paint);
}

// F11 belongs to the window, but the game still sees it as a key like any other. System keys
// (Alt held, F10) are the game's too: only Alt+F4 goes on to Windows, which closes the
// window, so that Alt or F10 never wakes the window menu and stalls the game.
LRESULT HandleKey(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    NoteKeyMessage(wParam, lParam);
    constexpr LPARAM WasDownBit = 1 << 30;
    const bool pressed = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
    if (pressed && wParam == VK_F11 && (lParam & WasDownBit) == 0) ToggleFullscreen();
    if (message == WM_SYSKEYDOWN && wParam == VK_F4) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return 0;
}

}  // namespace

LRESULT CALLBACK GameWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_SYSKEYDOWN:
        case WM_SYSKEYUP:
            return HandleKey(window, message, wParam, lParam);
        case WM_SYSCHAR:
            return 0;
        case WM_KILLFOCUS:
            ReleaseKeyboardKeys();
            return 0;
        case WM_CLOSE:
            closing = true;
            return 0;
        case WM_PAINT:
            Paint(window);
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_DPICHANGED:
            FollowDpiChange(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

void ResetWindowClosing() { closing = false; }

int PumpWindowMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) closing = true;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    PollGamepads();
    return closing ? 1 : 0;
}
