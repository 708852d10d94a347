// Start-up and shutdown of the window kit: video first, since without a window there is no
// game, then chance, sound and gamepads, which never stop the game from starting.
#include <SDL.h>

#include "kits/sdl/SdlGamepads.h"
#include "kits/sdl/SdlRandom.h"
#include "kits/sdl/SdlSound.h"
#include "kits/sdl/SdlWindow.h"
#include "platform/Kit.h"

int InitKit() {
    if (!OpenWindow()) {
        SDL_Quit();
        return -1;
    }
    SeedRandomFromClock();
    OpenAudio();
    OpenGamepads();
    return 0;
}

int EndKit() {
    CloseGamepads();
    CloseAudio();
    CloseWindow();
    SDL_Quit();
    return 0;
}
