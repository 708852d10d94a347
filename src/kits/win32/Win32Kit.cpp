// Start-up and shutdown of the Win32 kit: the window first, since without it there is no
// game, then the timer, chance and gamepads, which never stop the game from starting. Sounds
// open their devices as they are loaded.
#include "kits/win32/WaveOutSound.h"
#include "kits/win32/Win32Clock.h"
#include "kits/win32/Win32Messages.h"
#include "kits/win32/Win32Random.h"
#include "kits/win32/Win32Window.h"
#include "kits/win32/XInputGamepads.h"
#include "platform/Kit.h"

int InitKit() {
    ResetWindowClosing();
    if (!OpenGameWindow()) return -1;
    RaiseTimerResolution();
    SeedRandomFromSystem();
    OpenGamepads();
    return 0;
}

int EndKit() {
    CloseGamepads();
    CloseAudio();
    RestoreTimerResolution();
    CloseGameWindow();
    return 0;
}
