// Program entry: start the kit, run the frame loop until it ends, shut down.
#include "app/spine/Program.h"

#include "app/spine/FrameLoop.h"
#include "app/spine/GameObjects.h"
#include "platform/Kit.h"

int RunVorblex() {
    ChangeWindowMode(WindowedMode);
    SetWindowTitle("Vorblex");
    if (InitKit() == -1) return -1;
    if (SelectBackBuffer(BackBuffer) != 0) {
        // The kit did start, so it is shut down again rather than left open.
        EndKit();
        return -1;
    }
    CreateGameObjects();
    FrameLoop loop;
    while (loop.RunFrame()) {
    }
    DestroyGameObjects();
    EndKit();
    return 0;
}
