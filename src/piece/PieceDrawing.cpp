// The falling piece, the preview, the held piece and the ghost, block by block.
#include "app/Palette.h"
#include "piece/PieceControl.h"

namespace {

// The ghost lies over the piece and the well at a third of full strength.
constexpr int GhostAlpha = 85;

}  // namespace

// Each block is a filled square with a black outline on the same corners; the kit leaves out
// the far corner, so a one-pixel seam shows between neighbouring blocks.
void PieceControl::DrawBlocks(const PieceMask& mask, PieceType type, int left, int top) const {
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            if (mask[i * 4 + j] != 1) continue;
            const int x = left + j * cellSize;
            const int y = top + i * cellSize;
            DrawRect(x, y, x + cellSize - 1, y + cellSize - 1, typeColors[type], Filled);
            DrawRect(x, y, x + cellSize - 1, y + cellSize - 1, ColorBlack(), Outline);
        }
    }
}

void PieceControl::DrawPiece() const {
    DrawBlocks(currentMask, currentType, boardLeft + column * cellSize,
               boardBottom - rows * cellSize + row * cellSize);
}

void PieceControl::DrawNext(int x, int y) const { DrawBlocks(nextMask, nextType, x, y); }

void PieceControl::DrawHold(int x, int y) const {
    if (holdMask) DrawBlocks(*holdMask, holdType, x, y);
}

void PieceControl::DrawGhost(const BoardCells& grid) const {
    int ghostRow = row;
    while (!IsLanded(grid, currentMask, column, ghostRow)) ++ghostRow;
    SetBlendAlpha(BlendOn, GhostAlpha);
    DrawBlocks(currentMask, currentType, boardLeft + column * cellSize,
               boardBottom - rows * cellSize + ghostRow * cellSize);
    SetBlendAlpha(BlendOff, 0);
}
