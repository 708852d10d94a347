// The page's entry: the same program as on the desktop, then a note under the last frame
// saying how the game ended.
#include <emscripten/emscripten.h>

#include "app/spine/FrameLoop.h"
#include "app/FrameRate.h"
#include "app/spine/Program.h"
#include "platform/web/WebPage.h"
#include "play/BlockField.h"

namespace {

Scene sceneNow = SceneTitle;
bool gameOver = false;
int finalScore = 0;

// Only the play step leads straight to the quit scene when the game is over; the title's
// "exit" leads there from the title.
void NoteGameOver(Scene next) {
    if (next == SceneQuit && sceneNow == ScenePlay) {
        gameOver = true;
        finalScore = GetBlockField()->GetScore();
    }
    sceneNow = next;
}

}  // namespace

// What the FPS readout shows is 1000 divided by this; the page's tests read it.
extern "C" EMSCRIPTEN_KEEPALIVE double vorblex_average_frame_ms() {
    const FrameRate* frameRate = GetFrameRate();
    return frameRate != nullptr ? frameRate->AverageFrameTime() : 0.0;
}

int main() {
    WatchSceneSteps(NoteGameOver);
    const int status = RunVorblex();
    if (status == 0) vorblex_page_show_end(gameOver ? 1 : 0, finalScore);
    return status;
}
