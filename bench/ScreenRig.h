// Puts the real game into a given screen on the headless kit, so that one frame of it can be
// timed again and again from the same state.
#pragma once

#include <optional>

#include "app/spine/FrameLoop.h"
#include "piece/PieceControl.h"
#include "play/BlockField.h"

enum class Screen {
    Title,
    Option,
    PlayEmptyWell,
    PlayFullWellGhostGrid,
    Flash,
    PauseOverFlash,
};

class ScreenRig {
public:
    explicit ScreenRig(Screen screen);
    ~ScreenRig();
    ScreenRig(const ScreenRig&) = delete;
    ScreenRig& operator=(const ScreenRig&) = delete;

    // One whole pass of the frame loop: clear, keys, the scene's step, readout, present.
    void RunFrame();
    // Puts the play state back as it was when the rig was made, so every timed frame starts
    // from the same board.
    void Restore();

private:
    FrameLoop loop;
    // Copies of the game objects, made once they exist.
    std::optional<BlockField> savedField;
    std::optional<PieceControl> savedPieces;
    bool savedFlashing = false;
    bool savedPaused = false;
    int savedFlashAlpha = 255;
};
