// Start-up and shutdown of the window kit: video first, since without a window there is no
// game, then chance and sound, which never stop the game from starting.
#include <SDL.h>

#include "platform/Kit.h"
#include "platform/sdl/SdlRandom.h"
#include "platform/sdl/SdlSound.h"
#include "platform/sdl/SdlWindow.h"

int InitKit() {
    if (!OpenWindow()) {
        SDL_Quit();
        return -1;
    }
    SeedRandomFromClock();
    OpenAudio();
    return 0;
}

int EndKit() {
    CloseAudio();
    CloseWindow();
    SDL_Quit();
    return 0;
}
