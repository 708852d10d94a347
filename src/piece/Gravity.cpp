// One frame of the falling piece: keys, placement, then gravity on the frame counter.
#include <algorithm>

#include "app/FrameRate.h"
#include "piece/MaskColumns.h"
#include "piece/PieceControl.h"

void PieceControl::AcceptCandidate() {
    CopyMask(candidateMask, currentMask);
    column = candidateColumn;
    row = candidateRow;
}

// Gravity starts from the candidate as placement left it, so a rotation that found no place
// can still take effect one row lower when the piece is due to fall.
void PieceControl::Step(const BoardCells& grid, int fallInterval) {
    CopyMask(currentMask, candidateMask);
    candidateColumn = column;
    candidateRow = row;
    if (HandleInput(grid)) return;
    if (TryPlace(grid)) AcceptCandidate();
    if (IsLanded(grid, currentMask, column, row)) return;
    // The interval is never below one; a smaller value would leave the modulo undefined.
    if (GetFrameRate()->FrameCounter() % std::max(fallInterval, 1) != 0) return;
    ++candidateRow;
    if (TryPlace(grid)) AcceptCandidate();
}
