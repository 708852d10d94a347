// Quarter turns of the candidate: the O never turns, the I flips between two states, the
// others turn the 3 x 3 square of mask rows 0 to 2 and mask columns 1 to 3.
#include "piece/PieceControl.h"

namespace {

// The I's horizontal row reaches into mask column 0, which the square turn leaves alone; these
// two bytes are its tail in the horizontal and in the vertical state.
constexpr int IHorizontalTail = 4;
constexpr int IVerticalTail = 14;

enum class Turn { CounterClockwise, Clockwise };

void TurnSquare(PieceMask& mask, Turn turn) {
    const PieceMask old = mask;
    for (int r = 0; r <= 2; ++r) {
        for (int c = 1; c <= 3; ++c) {
            mask[MaskCell(r, c)] = turn == Turn::CounterClockwise ? old[MaskCell(c - 1, 3 - r)]
                                                                  : old[MaskCell(3 - c, r + 1)];
        }
    }
}

void TurnIUpright(PieceMask& mask) {
    mask[IVerticalTail] = 1;
    mask[IHorizontalTail] = 0;
    TurnSquare(mask, Turn::CounterClockwise);
}

void TurnIFlat(PieceMask& mask) {
    mask[IHorizontalTail] = 1;
    mask[IVerticalTail] = 0;
    TurnSquare(mask, Turn::Clockwise);
}

}  // namespace

// Either key flips the I; any turn restarts the landing wait, even one that finds no place.
void PieceControl::RotateLeft() {
    if (currentType == PieceO) return;
    if (currentType != PieceI) {
        TurnSquare(candidateMask, Turn::CounterClockwise);
    } else if (candidateMask[IVerticalTail] == 1) {
        TurnIFlat(candidateMask);
    } else {
        TurnIUpright(candidateMask);
    }
    landingCount = 0;
}

void PieceControl::RotateRight() {
    if (currentType == PieceO) return;
    if (currentType != PieceI) {
        TurnSquare(candidateMask, Turn::Clockwise);
    } else if (candidateMask[IHorizontalTail] == 1) {
        TurnIUpright(candidateMask);
    } else {
        TurnIFlat(candidateMask);
    }
    landingCount = 0;
}
