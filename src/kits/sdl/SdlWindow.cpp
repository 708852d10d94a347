// The window: its settings, opening it on a real display, and presenting the canvas.
#include "kits/sdl/SdlWindow.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "kits/sdl/CanvasOnSurface.h"
#include "kits/sdl/PresentLog.h"
#include "platform/Kit.h"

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

// How the window's surface is made. The plain framebuffer loads no GPU renderer; where the
// video driver has none (native Wayland, KMSDRM), SDL's own choice backs the same surface with
// a texture instead.
enum class SurfaceBacking { PlainFramebuffer, DriversChoice };

bool StartVideo(SurfaceBacking backing) {
    if (backing == SurfaceBacking::PlainFramebuffer) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    } else {
        SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    }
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

enum class WindowOutcome { Opened, NoSurface, Failed };

// The window opens at the canvas's own size; the player may then resize it or go fullscreen.
WindowOutcome TryOpenWindow(SurfaceBacking backing) {
    if (!StartVideo(backing)) return WindowOutcome::Failed;
    const Uint32 flags = SDL_WINDOW_RESIZABLE | (windowed ? 0 : SDL_WINDOW_FULLSCREEN);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                              ScreenWidth, ScreenHeight, flags);
    if (window == nullptr) {
        ReportStartFailure(SdlMessage());
        CloseWindow();
        return WindowOutcome::Failed;
    }
    if (SDL_GetWindowSurface(window) == nullptr) return WindowOutcome::NoSurface;
    return WindowOutcome::Opened;
}

bool ShowCanvas() {
    // SDL hands out a new surface here when it has invalidated the old one.
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr || !DrawCanvasOn(*surface)) return false;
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
    WindowOutcome outcome = TryOpenWindow(SurfaceBacking::PlainFramebuffer);
    if (outcome == WindowOutcome::NoSurface) {
        // SDL decides once per video start-up how surfaces are backed, so the second try
        // starts video afresh.
        CloseWindow();
        outcome = TryOpenWindow(SurfaceBacking::DriversChoice);
    }
    if (outcome == WindowOutcome::NoSurface) {
        ReportStartFailure(SdlMessage());
        CloseWindow();
    }
    return outcome == WindowOutcome::Opened;
}

void ToggleFullscreen() {
    if (window == nullptr) return;
    const bool fullscreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
    // Desktop fullscreen keeps the screen's own mode: no mode switch, the canvas is scaled.
    if (SDL_SetWindowFullscreen(window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        std::fprintf(stderr, "vorblex: cannot switch fullscreen: %s\n", SdlMessage().c_str());
    }
    ForgetSurfaceSurround();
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
