// Where the candidate may stand: the wall clamp, the grid tests and the kick search.
#include "piece/Placement.h"

#include <array>

#include "menu/OptionMenu.h"
#include "piece/MaskColumns.h"
#include "piece/PieceControl.h"

namespace {

const WellGeometry& SettingsWell() { return GetOptionMenu()->GetWell(); }

// Cells outside the well hold no blocks: above it, beside it and, for the landing test, below
// it, the grid is never read.
bool Occupied(const BoardCells& grid, const WellGeometry& well, int wellRow, int wellColumn) {
    if (wellRow < 0 || wellRow >= well.rows || wellColumn < 0 || wellColumn >= well.columns) {
        return false;
    }
    return grid[CellIndex(GridRows - well.rows + wellRow, wellColumn)] != 0;
}

std::array<int, MaskSide> Bottoms(const PieceMask& mask) {
    std::array<int, MaskSide> bottoms{-1, -1, -1, -1};
    ColumnBottoms(mask, bottoms);
    return bottoms;
}

struct Kick {
    int columns;
    int rows;
};

// One row lower first, then the two sides, then one and two rows higher.
constexpr std::array<Kick, 7> KickOffsets{{
    {-1, +1},
    {0, +1},
    {+1, +1},
    {-1, 0},
    {+1, 0},
    {0, -1},
    {0, -2},
}};
static_assert(KickOffsets.size() == 7);

// The first step, scanning the mask columns left to right, that brings a column with blocks
// back inside a side wall; 0 when all are inside.
int WallShift(const std::array<int, MaskSide>& bottoms, int column, int columns) {
    for (int c = 0; c < MaskSide; ++c) {
        if (bottoms[c] < 0) continue;
        if (column + c < 0) return +1;
        if (column + c > columns - 1) return -1;
    }
    return 0;
}

}  // namespace

// Mask rows under the well's bottom row are not examined; Placeable rules them out.
bool FitsAt(const BoardCells& grid, const PieceMask& mask, int column, int row) {
    const WellGeometry& well = SettingsWell();
    for (int i = 0; i < MaskSide; ++i) {
        if (row + i >= well.rows) return true;
        for (int j = 0; j < MaskSide; ++j) {
            if (mask[MaskCell(i, j)] != 0 && Occupied(grid, well, row + i, column + j)) {
                return false;
            }
        }
    }
    return true;
}

bool Placeable(const BoardCells& grid, const PieceMask& mask, int column, int row) {
    const WellGeometry& well = SettingsWell();
    const std::array<int, MaskSide> bottoms = Bottoms(mask);
    if (MaxOf(bottoms.data(), MaskSide) + row >= well.rows) return false;
    for (int c = 0; c < MaskSide; ++c) {
        if (bottoms[c] >= 0 && (column + c < 0 || column + c >= well.columns)) return false;
    }
    return FitsAt(grid, mask, column, row);
}

// A piece at or below the floor counts as resting, so every downward search ends.
bool PieceControl::IsLanded(const BoardCells& grid, const PieceMask& mask, int maskColumn,
                            int maskRow) const {
    const std::array<int, MaskSide> bottoms = Bottoms(mask);
    if (MaxOf(bottoms.data(), MaskSide) + maskRow >= well.rows - 1) return true;
    for (int c = 0; c < MaskSide; ++c) {
        if (bottoms[c] < 0) continue;
        if (Occupied(grid, well, maskRow + bottoms[c] + 1, maskColumn + c)) return true;
    }
    return false;
}

// The clamp never moves the candidate down and sets no limit at the top.
void PieceControl::ClampToWell() {
    const std::array<int, MaskSide> bottoms = Bottoms(candidateMask);
    while (const int shift = WallShift(bottoms, candidateColumn, well.columns))
        candidateColumn += shift;
    const int lowest = MaxOf(bottoms.data(), MaskSide);
    while (lowest + candidateRow > well.rows - 1) --candidateRow;
}

bool PieceControl::TryPlace(const BoardCells& grid) {
    ClampToWell();
    if (FitsAt(grid, candidateMask, candidateColumn, candidateRow)) return true;
    for (const Kick& kick : KickOffsets) {
        if (Placeable(grid, candidateMask, candidateColumn + kick.columns,
                      candidateRow + kick.rows)) {
            candidateColumn += kick.columns;
            candidateRow += kick.rows;
            return true;
        }
    }
    return false;
}
