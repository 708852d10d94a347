// One frame of play: the pause key, the play screen or the clear flash, the falling piece,
// the pause overlay and the game-over test.
#include <algorithm>

#include "app/InputState.h"
#include "app/KeyCodes.h"
#include "menu/OptionMenu.h"
#include "piece/PieceControl.h"
#include "play/BlockField.h"

// The frame is drawn before the piece logic runs, so a lock shows one frame later.
bool BlockField::PlayStep() {
    if (GetInputState()->HeldFrames(KeyEnter) == 1) paused = true;
    if (!flashing) {
        DrawPlayScreen(false, false);
        if (!paused) StepPiece();
    } else if (DrawPlayScreen(true, paused)) {
        flashing = false;
    }
    if (paused && GetOptionMenu()->StepAndDraw(OptionScreenOverlay)) paused = false;
    return IsGameOver();
}

// After a lock the next piece comes in and already takes this frame's step.
void BlockField::StepPiece() {
    constexpr int LandingWaitFrames = 30;
    PieceControl& pieces = *GetPieceControl();
    const PieceMask mask = pieces.GetMask();
    const int column = pieces.GetColumn();
    const int row = pieces.GetRow();
    if (pieces.IsLanded(cells, mask, column, row) && pieces.WaitLanding(LandingWaitFrames)) {
        if (LockPiece(mask, column, row)) flashing = true;
        pieces.NextPiece();
        pieces.ClearHoldUsed();
    }
    pieces.Step(cells, fallInterval);
}

// The collapse never writes the row above the danger line, so a block left there by a lock
// ends the game even when the same lock clears rows.
bool BlockField::IsGameOver() const {
    const auto rowStart = cells.begin() + CellIndex(GameOverRow, 0);
    return std::any_of(rowStart, rowStart + well.columns,
                       [](std::uint8_t cell) { return cell != 0; });
}
