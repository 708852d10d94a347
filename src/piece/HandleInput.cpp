// This frame's keys applied to the candidate: one arrow move, then a rotation or the hold.
#include "app/InputState.h"
#include "app/KeyCodes.h"
#include "piece/MoveCommand.h"
#include "piece/PieceControl.h"
#include "piece/ReadDirection.h"

namespace {

bool Pressed(int key) { return GetInputState()->HeldFrames(key) == 1; }

}  // namespace

bool PieceControl::HandleInput(const BoardCells& grid) {
    switch (ReadDirection(*GetInputState())) {
        case MoveHardDrop:
            HardDrop(grid, candidateRow);
            break;
        case MoveSoftDrop:
            ++candidateRow;
            break;
        case MoveLeft:
            --candidateColumn;
            break;
        case MoveRight:
            ++candidateColumn;
            break;
        case MoveNone:
            break;
    }
    // A rotation key going down with the hold key cancels that hold.
    if (Pressed(KeyZ)) {
        RotateLeft();
        return false;
    }
    if (Pressed(KeyX)) {
        RotateRight();
        return false;
    }
    if (Pressed(KeyC) && !holdUsed) {
        Hold();
        return true;
    }
    return false;
}

// The drop only moves the piece; the landing wait locks it like any other.
void PieceControl::HardDrop(const BoardCells& grid, int& dropRow) {
    while (!IsLanded(grid, candidateMask, candidateColumn, dropRow)) ++dropRow;
}
