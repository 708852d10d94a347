// Sizing the window to the monitor's scale, measured on the window and its monitor as they are.
#include "kits/win32/Win32WindowScale.h"

#include <algorithm>

#include "kits/win32/WindowScale.h"
#include "platform/Kit.h"

namespace {

using DpiForWindowFunction = UINT(WINAPI*)(HWND);

// GetDpiForWindow came with Windows 10; earlier systems give every monitor the system's DPI.
DpiForWindowFunction FindDpiForWindow() {
    const HMODULE user = GetModuleHandleW(L"user32.dll");
    if (user == nullptr) return nullptr;
    return reinterpret_cast<DpiForWindowFunction>(
        reinterpret_cast<void*>(GetProcAddress(user, "GetDpiForWindow")));
}

UINT SystemDotsPerInch() {
    const HDC screen = GetDC(nullptr);
    if (screen == nullptr) return UnscaledDotsPerInch;
    const int dotsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dotsPerInch > 0 ? static_cast<UINT>(dotsPerInch) : UnscaledDotsPerInch;
}

// The frame depends on the theme and the monitor's DPI, so it is measured rather than
// predicted.
WindowFrameSize MeasureFrame(HWND window) {
    RECT outer{}, client{};
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    return {(outer.right - outer.left) - client.right, (outer.bottom - outer.top) - client.bottom};
}

// A monitor whose work area cannot be read is taken to have room for the canvas once.
RECT WorkArea(HWND window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor)) {
        return RECT{0, 0, ScreenWidth, ScreenHeight};
    }
    return monitor.rcWork;
}

}  // namespace

UINT WindowDotsPerInch(HWND window) {
    static const DpiForWindowFunction dpiForWindow = FindDpiForWindow();
    const UINT dotsPerInch = dpiForWindow != nullptr ? dpiForWindow(window) : 0;
    return dotsPerInch != 0 ? dotsPerInch : SystemDotsPerInch();
}

POINT WorkAreaCentre(HWND window) {
    const RECT area = WorkArea(window);
    return {(area.left + area.right) / 2, (area.top + area.bottom) / 2};
}

void FitWindowToMonitorScale(HWND window, UINT dotsPerInch, POINT centre) {
    const RECT area = WorkArea(window);
    const WindowFrameSize frame = MeasureFrame(window);
    const int scale = ChooseWindowScale(static_cast<int>(dotsPerInch), area.right - area.left,
                                        area.bottom - area.top, frame);
    const int width = ScreenWidth * scale + frame.width;
    const int height = ScreenHeight * scale + frame.height;
    // On a screen shorter than the window, the title bar stays on it, to be dragged by.
    const LONG top = std::max<LONG>(centre.y - height / 2, area.top);
    SetWindowPos(window, nullptr, centre.x - width / 2, top, width, height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}
