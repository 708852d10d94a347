// The window: its settings, opening and closing it, fullscreen, and painting the canvas with
// GDI, which needs no graphics driver of its own.
#include "kits/win32/Win32Window.h"

#include <cstdio>
#include <string>

#include "files/win32/Win32Text.h"
#include "kits/win32/Win32Messages.h"
#include "kits/win32/Win32StartFailure.h"
#include "kits/win32/Win32WindowScale.h"
#include "platform/Canvas.h"
#include "platform/CanvasPlacement.h"
#include "platform/Kit.h"

namespace {

constexpr wchar_t WindowClassName[] = L"VorblexWindow";
constexpr DWORD WindowedStyle = WS_OVERLAPPEDWINDOW;
constexpr DWORD FullscreenStyle = WS_POPUP;
// The resource number of the icon in the program's resources.
constexpr int IconResource = 1;

bool windowed = true;
std::wstring title;
HWND window = nullptr;
bool classRegistered = false;
bool fullscreen = false;
WINDOWPLACEMENT windowedPlacement{sizeof(WINDOWPLACEMENT)};

// The device context is what GDI draws the canvas through; a window Windows gives none to
// could never show a frame.
bool HasDrawingSurface() {
    const HDC deviceContext = GetDC(window);
    if (deviceContext == nullptr) return false;
    ReleaseDC(window, deviceContext);
    return true;
}

bool RegisterWindowClass() {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = GameWindowProcedure;
    windowClass.hInstance = instance;
    // Without an icon in the resources, Windows shows its default one.
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(IconResource));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = WindowClassName;
    if (RegisterClassExW(&windowClass) == 0) {
        ShowStartFailure(StartFailure::WindowClass, GetLastError());
        return false;
    }
    classRegistered = true;
    return true;
}

void FillBlack(HDC deviceContext, int left, int top, int right, int bottom) {
    if (left >= right || top >= bottom) return;
    const RECT band{left, top, right, bottom};
    FillRect(deviceContext, &band, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

void FillSurround(HDC deviceContext, const RECT& client, const CanvasPlacement& placement) {
    const int right = placement.x + placement.width;
    const int bottom = placement.y + placement.height;
    FillBlack(deviceContext, 0, 0, client.right, placement.y);
    FillBlack(deviceContext, 0, bottom, client.right, client.bottom);
    FillBlack(deviceContext, 0, placement.y, placement.x, bottom);
    FillBlack(deviceContext, right, placement.y, client.right, bottom);
}

BITMAPINFO CanvasBitmapInfo() {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = Canvas::Width;
    // Negative: the canvas's rows run from the top down.
    info.bmiHeader.biHeight = -Canvas::Height;
    info.bmiHeader.biPlanes = 1;
    // 32-bit BI_RGB pixels are 0x00RRGGBB, the canvas's own layout.
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

}  // namespace

int ChangeWindowMode(int windowedMode) {
    windowed = windowedMode != 0;
    return 0;
}

int SetWindowTitle(const char* text) {
    title = WideFromNarrow(text != nullptr ? text : "");
    return 0;
}

bool OpenGameWindow() {
    if (!classRegistered && !RegisterWindowClass()) return false;
    window = CreateWindowExW(0, WindowClassName, title.c_str(), WindowedStyle, CW_USEDEFAULT,
                             CW_USEDEFAULT, ScreenWidth, ScreenHeight, nullptr, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
    if (window == nullptr) {
        ShowStartFailure(StartFailure::Window, GetLastError());
        return false;
    }
    if (!HasDrawingSurface()) {
        ShowStartFailure(StartFailure::DrawingSurface, GetLastError());
        CloseGameWindow();
        return false;
    }
    FitWindowToMonitorScale(window, WindowDotsPerInch(window), WorkAreaCentre(window));
    ShowWindow(window, SW_SHOWDEFAULT);
    if (!windowed) ToggleFullscreen();
    return true;
}

void CloseGameWindow() {
    if (window != nullptr) DestroyWindow(window);
    window = nullptr;
    fullscreen = false;
    if (classRegistered) UnregisterClassW(WindowClassName, GetModuleHandleW(nullptr));
    classRegistered = false;
}

bool PaintCanvas(HDC deviceContext) {
    static const BITMAPINFO info = CanvasBitmapInfo();
    RECT client{};
    GetClientRect(window, &client);
    const CanvasPlacement placement = PlaceCanvas(client.right, client.bottom);
    FillSurround(deviceContext, client, placement);
    // A minimised or sliver-thin window has no room for the canvas; there is nothing to show.
    if (placement.width <= 0 || placement.height <= 0) return true;
    // Nearest neighbour: whole multiples stay sharp squares, and shrinking drops rows.
    SetStretchBltMode(deviceContext, COLORONCOLOR);
    return StretchDIBits(deviceContext, placement.x, placement.y, placement.width, placement.height,
                         0, 0, Canvas::Width, Canvas::Height, TheCanvas().Pixels(), &info,
                         DIB_RGB_COLORS, SRCCOPY) != 0;
}

void ToggleFullscreen() {
    if (window == nullptr) return;
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    if (fullscreen) {
        SetWindowLongPtrW(window, GWL_STYLE, (style & ~FullscreenStyle) | WindowedStyle);
        SetWindowPlacement(window, &windowedPlacement);
        SetWindowPos(window, nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_FRAMECHANGED);
        fullscreen = false;
        return;
    }
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetWindowPlacement(window, &windowedPlacement) ||
        !GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor)) {
        std::fprintf(stderr, "vorblex: cannot switch fullscreen: %s\n",
                     SystemMessage(GetLastError()).c_str());
        return;
    }
    // Borderless over the whole monitor: no mode switch, the canvas is scaled as in a window.
    const RECT& area = monitor.rcMonitor;
    SetWindowLongPtrW(window, GWL_STYLE, (style & ~WindowedStyle) | FullscreenStyle);
    SetWindowPos(window, HWND_TOP, area.left, area.top, area.right - area.left,
                 area.bottom - area.top, SWP_NOOWNERZORDER | SWP_FRAMECHANGED | SWP_SHOWWINDOW);
    fullscreen = true;
}

void FollowDpiChange(UINT dotsPerInch, const RECT& suggested) {
    if (window == nullptr) return;
    // Windows' suggestion first: it puts the window on the new monitor with that monitor's
    // frame, which the whole multiple is then measured against.
    SetWindowPos(window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    if (fullscreen) return;
    const POINT centre{(suggested.left + suggested.right) / 2,
                       (suggested.top + suggested.bottom) / 2};
    FitWindowToMonitorScale(window, dotsPerInch, centre);
}

int SelectBackBuffer(int) { return window != nullptr ? 0 : -1; }

int PresentFrame() {
    if (window == nullptr) return -1;
    const HDC deviceContext = GetDC(window);
    if (deviceContext == nullptr) return -1;
    const bool shown = PaintCanvas(deviceContext);
    ReleaseDC(window, deviceContext);
    return shown ? 0 : -1;
}
