// The recorder listens to the web kit as vorblex-record listens to the window kit's, and the
// note under the last frame says how the game ended.
#include "programs/web/PageRecording.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "app/spine/FrameLoop.h"
#include "app/spine/Program.h"
#include "kits/web/WebPage.h"
#include "platform/KitHooks.h"
#include "platform/RandomSource.h"
#include "play/BlockField.h"
#include "programs/web/PageReplays.h"
#include "programs/web/PageScreens.h"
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

void ListenToTheKit(GameRecorder& recorder) {
    AttachRecorder(recorder, {.alsoOnScene = [](Scene next) {
                       NoteGameOver(next);
                       TellThePageAfterTheStep(next);
                   }});
}

// The kit seeds its chance with the challenge's seed instead of the clock (in InitKit), and the
// recorder's hooks stay as they are.
void PlayTheChallenge(std::uint64_t seed) {
    KitHooks hooks = AttachedKitHooks();
    hooks.challengeSeed = seed;
    AttachKitHooks(std::move(hooks));
}

// Each draw is the next of the leading draws while there are any, then the kit's own; the
// recorder, attached first, records what the game got.
void DealFirst(const std::vector<std::uint32_t>& draws) {
    KitHooks hooks = AttachedKitHooks();
    hooks.randomDrawn = [&draws, made = std::size_t{0}, record = std::move(hooks.randomDrawn)](
                            int n, int value) mutable {
        const std::size_t draw = made++;
        if (draw < draws.size()) value = ScriptedDraw(draws[draw], n);
        if (draw == draws.size()) vorblex_page_ghost_draws_used();
        return record(n, value);
    };
    AttachKitHooks(std::move(hooks));
}

void OfferTheReplay(GameRecorder& recorder) {
    recorder.GameEnded();
    const std::string& file = replayText.text;
    const std::string link = LinkReplayBytes(file);
    vorblex_page_offer_replay(file.data(), static_cast<int>(file.size()), link.data(),
                              static_cast<int>(link.size()));
}

}  // namespace

int PlayAndRecord(const PageChance& chance) {
    replayText.Append(ReplayHeaderLines(BuildVersion(), UtcTimestampNow()));
    if (chance.challenge) replayText.Append(ChallengeLine(*chance.challenge));
    GameRecorder recorder(replayText, chance.challenge ? DrawLines::LeftOut : DrawLines::Written);
    ListenToTheKit(recorder);
    if (chance.challenge) {
        PlayTheChallenge(*chance.challenge);
    } else if (!chance.leadingDraws.empty()) {
        DealFirst(chance.leadingDraws);
    }
    const int status = RunVorblex();
    DetachFromKit();
    if (status != 0) return status;
    vorblex_page_show_end(gameOver ? 1 : 0, finalScore);
    OfferTheReplay(recorder);
    return status;
}
