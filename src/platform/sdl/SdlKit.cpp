// Start-up and shutdown of the window kit: video first, since without a window there is no
// game, then chance, sound and gamepads, which never stop the game from starting.
#include <SDL.h>

#include "platform/Kit.h"
#include "platform/sdl/SdlGamepads.h"
#include "platform/sdl/SdlRandom.h"
#include "platform/sdl/SdlSound.h"
#include "platform/sdl/SdlWindow.h"

int InitKit() {
    if (!OpenWindow()) {
        SDL_Quit();
        return -1;
    }
    SeedRandomForTheRun();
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
