// vorblex-record FILE: the game in its window, exactly as vorblex plays it, writing a replay
// of the game as it goes. SDL.h is included so that SDL can provide the right entry.
#include <SDL.h>

#include <iostream>
#include <optional>
#include <string>

#include "app/spine/FrameLoop.h"
#include "app/spine/Program.h"
#include "kits/sdl/WindowKitHooks.h"
#include "programs/record/RecordArguments.h"
#include "recording/RecordingFile.h"
#include "replay-checks/GameRecorder.h"
#include "replay-format/ReplayLines.h"
#include "replay-report/BuildVersion.h"

namespace {

constexpr int BadArguments = 2;

GameRecorder* recorder = nullptr;

void ListenToTheKit() {
    WindowKitHooks hooks;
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
    if (file.Create(arguments.file))
        file.Append(ReplayHeaderLines(BuildVersion(), UtcTimestampNow()));
    GameRecorder gameRecorder(file);
    recorder = &gameRecorder;
    ListenToTheKit();
    const int exitCode = RunVorblex();
    if (exitCode == 0) {
        gameRecorder.GameEnded();
    } else {
        file.Discard();  // the window never opened: there is no game to keep
    }
    return exitCode;
}
