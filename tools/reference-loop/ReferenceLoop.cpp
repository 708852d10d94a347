// The cheapest 60 fps window loop the kit allows: one full-canvas fill, the same pacing and
// the same present path as the game, nothing else. The game's real-window figures are
// measured against it.
#include <SDL.h>

#include "app/FrameRate.h"
#include "platform/Kit.h"

int main(int, char*[]) {
    ChangeWindowMode(WindowedMode);
    SetWindowTitle("Vorblex reference loop");
    if (InitKit() == -1) return -1;
    FrameRate pacing;
    const Color white = MakeColor(255, 255, 255);
    while (PumpWindowMessages() == 0) {
        ClearBackBuffer();
        DrawRect(0, 0, ScreenWidth, ScreenHeight, white, Filled);
        pacing.Wait();
        PresentFrame();
    }
    EndKit();
    return 0;
}
