// vorblex-record FILE: the game in its window, exactly as vorblex plays it, writing a replay
// of the game as it goes. SDL.h is included so that SDL can provide the right entry.
#include <SDL.h>

#include <ctime>
#include <iostream>
#include <optional>
#include <string>

#include "app/spine/FrameLoop.h"
#include "app/spine/Program.h"
#include "platform/sdl/WindowKitHooks.h"
#include "record/GameRecorder.h"
#include "record/RecordingFile.h"
#include "replay-format/ReplayLines.h"
#include "replay/BuildVersion.h"

namespace {

constexpr int BadArguments = 2;

GameRecorder* recorder = nullptr;

std::string UtcNow() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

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
    if (argc != 2 || argv[1][0] == '\0') {
        std::cerr << "usage: vorblex-record FILE\n"
                     "plays vorblex in its window and records the game into FILE, a new file\n";
        return BadArguments;
    }
    RecordingFile file;
    if (file.Create(argv[1])) file.Append(ReplayHeaderLines(BuildVersion(), UtcNow()));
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
