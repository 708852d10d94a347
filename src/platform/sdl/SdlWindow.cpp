// The window: its settings, opening it on a real display, and presenting the canvas.
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/Canvas.h"
#include "platform/Kit.h"
#include "platform/sdl/PresentLog.h"

namespace {

bool windowed = true;
std::string title;
SDL_Window* window = nullptr;

void ReportStartFailure(const std::string& reason) {
    std::fprintf(stderr, "vorblex: cannot open the window: %s\n", reason.c_str());
}

std::string SdlMessage() {
    const char* message = SDL_GetError();
    return message != nullptr && message[0] != '\0' ? message : "SDL gave no reason";
}

// Without a display SDL quietly falls back to a driver that shows nothing; the game would run
// unseen, so that counts as no display unless someone asked for that driver by name. SDL's
// error text at that point is left over from its probing and says nothing useful.
bool IsUnseenFallback() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    const bool offscreen = driver != nullptr && std::strcmp(driver, "offscreen") == 0;
    const bool askedFor = requested != nullptr && std::strstr(requested, "offscreen") != nullptr;
    return offscreen && !askedFor;
}

std::string NoDisplayReason() {
    const char* display = SDL_getenv("DISPLAY");
    const std::string detail = display == nullptr || display[0] == '\0'
                                   ? "DISPLAY is not set"
                                   : std::string("cannot reach DISPLAY ") + display;
    return "no display (" + detail + ")";
}

bool StartVideo() {
    // The window surface is then SDL's plain framebuffer: no GL renderer is loaded for it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        ReportStartFailure(SdlMessage());
        return false;
    }
    if (IsUnseenFallback()) {
        ReportStartFailure(NoDisplayReason());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    return true;
}

// Copies as much of the canvas as the surface holds, converting when its format differs.
bool CopyCanvasTo(SDL_Surface& surface) {
    const int width = std::min(surface.w, Canvas::Width);
    const int height = std::min(surface.h, Canvas::Height);
    constexpr int CanvasPitchBytes = Canvas::Width * static_cast<int>(sizeof(Color));
    if (SDL_LockSurface(&surface) != 0) return false;
    const int result =
        SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_XRGB8888, TheCanvas().Pixels(),
                          CanvasPitchBytes, surface.format->format, surface.pixels, surface.pitch);
    SDL_UnlockSurface(&surface);
    return result == 0;
}

bool ShowCanvas() {
    // SDL hands out a new surface here when it has invalidated the old one.
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr || !CopyCanvasTo(*surface)) return false;
    return SDL_UpdateWindowSurface(window) == 0;
}

}  // namespace

int ChangeWindowMode(int windowedMode) {
    windowed = windowedMode != 0;
    return 0;
}

int SetWindowTitle(const char* text) {
    title = text != nullptr ? text : "";
    return 0;
}

bool OpenWindow() {
    if (!StartVideo()) return false;
    const Uint32 flags = windowed ? 0 : SDL_WINDOW_FULLSCREEN;
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                              ScreenWidth, ScreenHeight, flags);
    if (window == nullptr || SDL_GetWindowSurface(window) == nullptr) {
        ReportStartFailure(SdlMessage());
        CloseWindow();
        return false;
    }
    return true;
}

void CloseWindow() {
    ClosePresentLog();
    if (window != nullptr) SDL_DestroyWindow(window);
    window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int SelectBackBuffer(int) { return window != nullptr ? 0 : -1; }

int PresentFrame() {
    if (window == nullptr) return -1;
    // A surface invalidated between getting and updating it is fetched once more.
    if (!ShowCanvas() && !ShowCanvas()) return -1;
    NotePresent();
    return 0;
}
