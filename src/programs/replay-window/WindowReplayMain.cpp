// vorblex-replay-window FILE [--frames N]: plays a recorded game in the real window at the
// game's own pace, checking it as it goes. vorblex-replay --replay FILE --window starts it:
// the window kit is chosen when a program is linked, so the windowed playback is its own
// program. SDL.h is included so that SDL can provide the right entry.
#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <iostream>
#include <optional>
#include <string>

#include "app/spine/Program.h"
#include "replay-checks/KitAttachment.h"
#include "replay-checks/WatchedPlayback.h"
#include "replay-report/ReplayReport.h"

namespace {

constexpr int BadArguments = 2;
constexpr const char* Program = "vorblex-replay-window";

std::optional<int> FramesLimit(int argc, char* argv[]) {
    if (argc != 4 || std::string(argv[2]) != "--frames") return std::nullopt;
    const std::string text = argv[3];
    int frames = -1;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), frames);
    if (fault != std::errc{} || end != text.data() + text.size() || frames < 0) return std::nullopt;
    return frames;
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::optional<int> limit = FramesLimit(argc, argv);
    if (argc != 2 && !limit) {
        std::cerr << "usage: " << Program << " FILE [--frames N]\n";
        return BadArguments;
    }
    const std::string path = argv[1];
    const std::optional<Replay> replay = LoadReplay(Program, path);
    if (!replay) return ReplayMalformed;
    const int frames = std::min(FramesToPlay(*replay), limit.value_or(FramesToPlay(*replay)));
    WatchedPlayback playback(*replay, frames);
    AttachPlayback(playback);
    const int exitCode = RunVorblex();
    DetachFromKit();
    if (exitCode != 0) return exitCode;
    return ReportVerdict(Program, path, *replay, playback.Finish());
}
