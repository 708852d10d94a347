// vorblex-record [--challenge SEED] FILE: the game in its window, exactly as vorblex plays it,
// writing a replay of the game as it goes. A challenge changes only where chance comes from:
// the kit's generator seeded with the challenge's seed instead of the clocks. SDL.h is
// included so that SDL can provide the right entry.
#include <SDL.h>

#include <iostream>
#include <optional>
#include <string>

#include "app/spine/FrameLoop.h"
#include "app/spine/Program.h"
#include "platform/sdl/WindowKitHooks.h"
#include "record/RecordArguments.h"
#include "record/RecordingFile.h"
#include "replay-checks/GameRecorder.h"
#include "replay-format/ReplayLines.h"
#include "replay/BuildVersion.h"

namespace {

constexpr int BadArguments = 2;

GameRecorder* recorder = nullptr;

void ListenToTheKit(std::optional<std::uint64_t> challenge) {
    WindowKitHooks hooks;
    hooks.challengeSeed = challenge;
    hooks.passBegins = [] {
        recorder->PassBegins();
        return false;
    };
    hooks.keyboardRead = [](std::uint8_t* keys) { recorder->KeysRead(keys); };
    hooks.randomDrawn = [](int, int value) {
        recorder->Drawn(value);
        return value;
    };
    SetWindowKitHooks(hooks);
    WatchSceneSteps([](Scene next) { recorder->SceneStepped(next); });
}

}  // namespace

int main(int argc, char* argv[]) {
    const RecordArguments arguments = ParseRecordArguments({argv + 1, argv + argc});
    if (arguments.request == RecordRequest::Help) {
        std::cout << RecordUsage;
        return 0;
    }
    if (arguments.request == RecordRequest::Refused) {
        std::cerr << "vorblex-record: " << arguments.error << "\n" << RecordUsage;
        return BadArguments;
    }
    RecordingFile file;
    if (file.Create(arguments.file)) {
        file.Append(ReplayHeaderLines(BuildVersion(), UtcTimestampNow()));
        if (arguments.challenge) file.Append(ChallengeLine(*arguments.challenge));
    }
    GameRecorder gameRecorder(file, arguments.challenge ? DrawLines::LeftOut : DrawLines::Written);
    recorder = &gameRecorder;
    ListenToTheKit(arguments.challenge);
    const int exitCode = RunVorblex();
    if (exitCode == 0) {
        gameRecorder.GameEnded();
    } else {
        file.Discard();  // the window never opened: there is no game to keep
    }
    return exitCode;
}
