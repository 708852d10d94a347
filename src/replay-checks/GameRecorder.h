// Turns what a kit hands the game (each pass of the frame loop, each keyboard
// snapshot, each chance draw) and the state after each scene step into replay lines. The
// desktop recorder and the page record with it alike.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "app/Scene.h"
#include "platform/Kit.h"
#include "replay-checks/ReplayDigest.h"
#include "replay-checks/ReplaySink.h"

// A challenge game's draws are the generator's for the seed in its header: its file leaves
// them out, which makes it (and its link) shorter.
enum class DrawLines { Written, LeftOut };

class GameRecorder {
public:
    explicit GameRecorder(ReplaySink& output, DrawLines drawLines = DrawLines::Written)
        : file(output), writeDraws(drawLines == DrawLines::Written) {}

    void PassBegins();
    void KeysRead(const std::uint8_t* keys);
    void Drawn(int value);
    void SceneStepped(Scene next);
    // After the frame loop has ended: the end line, and everything written out.
    void GameEnded();

private:
    void WriteDraws();

    ReplaySink& file;
    bool writeDraws;
    int frame = -1;  // the pass of the frame loop in progress, counted from 0 as the runner does
    std::array<std::uint8_t, KeyCount> keysDown{};
    std::vector<int> draws;  // made since the last random line
    bool checkDue = false;   // keys changed or chance was drawn since the last check
    ReplayDigest digest;
};
