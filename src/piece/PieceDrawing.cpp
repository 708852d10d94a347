// The falling piece, the preview, the held piece and the ghost, block by block.
#include "piece/BlockDrawing.h"
#include "piece/PieceControl.h"

namespace {

// The ghost lies over the piece and the well at a third of full strength.
constexpr int GhostAlpha = 85;

}  // namespace

void PieceControl::DrawBlocks(const PieceMask& mask, PieceType type, int left, int top) const {
    for (int i = 0; i < MaskSide; ++i) {
        for (int j = 0; j < MaskSide; ++j) {
            if (mask[MaskCell(i, j)] != 1) continue;
            DrawBlock(left + j * well.cellSize, top + i * well.cellSize, well.cellSize,
                      typeColors[type]);
        }
    }
}

void PieceControl::DrawPiece() const {
    DrawBlocks(currentMask, currentType, well.CellX(column), well.CellY(row));
}

void PieceControl::DrawNext(int x, int y) const { DrawBlocks(nextMask, nextType, x, y); }

void PieceControl::DrawHold(int x, int y) const {
    if (holdMask) DrawBlocks(*holdMask, holdType, x, y);
}

void PieceControl::DrawGhost(const BoardCells& grid) const {
    int ghostRow = row;
    while (!IsLanded(grid, currentMask, column, ghostRow)) ++ghostRow;
    SetBlendAlpha(BlendOn, GhostAlpha);
    DrawBlocks(currentMask, currentType, well.CellX(column), well.CellY(ghostRow));
    SetBlendAlpha(BlendOff, 0);
}
