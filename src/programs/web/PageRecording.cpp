// The recorder listens to the web kit as vorblex-record listens to the window kit's, and the
// note under the last frame says how the game ended.
#include "programs/web/PageRecording.h"

#include <string>

#include "app/spine/FrameLoop.h"
#include "app/spine/Program.h"
#include "kits/web/WebPage.h"
#include "play/BlockField.h"
#include "programs/web/PageReplays.h"
#include "programs/web/ScreenAnnouncer.h"
#include "replay-checks/GameRecorder.h"
#include "replay-checks/KitAttachment.h"
#include "replay-format/LinkReplay.h"
#include "replay-format/ReplayLines.h"

// The name of the build (what git describe said), generated at build time as for every replay
// program.
const char* BuildVersion();

namespace {

class MemoryReplay : public ReplaySink {
public:
    void Append(std::string_view lines) override { text += lines; }
    std::string text;
};

MemoryReplay replayText;
GameRecorder recorder(replayText);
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

void ListenToTheKit() {
    AttachRecorder(recorder, {.alsoOnScene = [](Scene next) {
                       NoteGameOver(next);
                       TellThePageTheScreen(next);
                   }});
}

void OfferTheReplay() {
    recorder.GameEnded();
    const std::string& file = replayText.text;
    const std::string link = LinkReplayBytes(file);
    vorblex_page_offer_replay(file.data(), static_cast<int>(file.size()), link.data(),
                              static_cast<int>(link.size()));
}

}  // namespace

int PlayAndRecord() {
    replayText.Append(ReplayHeaderLines(BuildVersion(), UtcTimestampNow()));
    ListenToTheKit();
    const int status = RunVorblex();
    if (status != 0) return status;
    vorblex_page_show_end(gameOver ? 1 : 0, finalScore);
    OfferTheReplay();
    return status;
}
