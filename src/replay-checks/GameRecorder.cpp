// Lines go out in the order things happened in the game, so a file cut off anywhere holds a
// whole beginning of the game: every check comes after the keys and draws it depends on.
#include "replay-checks/GameRecorder.h"

#include <algorithm>

#include "replay-format/ReplayLines.h"

namespace {
// Twice a second of play at least. A game can only start to differ from its recording in a
// frame whose keys or draws differ, so those frames are checked too, and a replay that goes
// astray there names that very frame.
constexpr int FramesPerCheck = 30;
}  // namespace

void GameRecorder::PassBegins() {
    ++frame;
    WriteDraws();
    file.FlushWhenDue();
}

void GameRecorder::KeysRead(const std::uint8_t* keys) {
    const bool changed = !std::equal(keysDown.begin(), keysDown.end(), keys,
                                     [](auto was, auto is) { return (was == 1) == (is == 1); });
    if (!changed) return;
    std::copy(keys, keys + KeyCount, keysDown.begin());
    checkDue = true;
    WriteDraws();
    file.Append(KeyLine(frame, keys));
}

void GameRecorder::Drawn(int value) {
    if (writeDraws) draws.push_back(value);
    checkDue = true;
}

void GameRecorder::SceneStepped(Scene next) {
    digest.AddFrame(frame, next);
    if (frame % FramesPerCheck != 0 && !checkDue) return;
    checkDue = false;
    WriteDraws();
    file.Append(CheckLine(frame, digest.Value()));
}

void GameRecorder::GameEnded() {
    WriteDraws();
    file.Append(EndLine(frame, digest.Value()));
    file.Close();
}

void GameRecorder::WriteDraws() {
    if (draws.empty()) return;
    file.Append(DrawsLine(draws));
    draws.clear();
}
