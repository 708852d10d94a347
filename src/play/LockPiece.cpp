// Locking a resting piece into the grid: full rows, points, level, the flash snapshot and the
// collapse.
#include <algorithm>

#include "piece/PieceControl.h"
#include "play/BlockField.h"
#include "play/ScoreRules.h"

namespace {
constexpr int NoRow = -1;
// The first grid row below the danger line; the collapse moves only this row and those under it.
constexpr int FirstRowBelowDangerLine = GameOverRow + 1;
}  // namespace

bool BlockField::LockPiece(const PieceMask& mask, int column, int row) {
    const Color color = GetPieceControl()->GetColor();
    fullRows.fill(NoRow);
    CopyPiece(mask, column, row, color);
    FindFullRows();
    if (fullRows[0] == NoRow) return false;
    score = AddPoints(score, ClearPoints(fullRows, static_cast<int>(fullRows.size())));
    const LevelState after = RaiseLevel(score, {level, fallInterval});
    level = after.level;
    fallInterval = after.fallInterval;
    TakeSnapshot();
    CollapseFullRows();
    return true;
}

int BlockField::ClearPoints(const std::array<int, 4>& list, int count) {
    const int listed = std::min(count, static_cast<int>(list.size()));
    return static_cast<int>(std::count_if(list.begin(), list.begin() + listed,
                                          [](int gridRow) { return gridRow != NoRow; })) *
           PointsPerRow;
}

// Mask cells above the top visible row or beyond a side wall are dropped.
void BlockField::CopyPiece(const PieceMask& mask, int column, int row, Color color) {
    for (int i = 0; i < MaskSide; ++i) {
        for (int j = 0; j < MaskSide; ++j) {
            const std::uint8_t block = mask[MaskCell(i, j)];
            const bool inWell =
                row + i >= 0 && row + i < well.rows && column + j >= 0 && column + j < well.columns;
            if (!inWell || block == 0) continue;
            const int index = CellIndex(TopVisibleGridRow() + row + i, column + j);
            cells[index] = block;
            cellColors[index] = color;
        }
    }
}

// Bottom-up, at most four; rows above the danger line count too.
void BlockField::FindFullRows() {
    std::size_t found = 0;
    for (int g = GridRows - 1; g >= TopVisibleGridRow() && found < fullRows.size(); --g) {
        const auto rowStart = cells.begin() + CellIndex(g, 0);
        if (std::all_of(rowStart, rowStart + well.columns,
                        [](std::uint8_t cell) { return cell != 0; })) {
            fullRows[found++] = g;
        }
    }
}

void BlockField::TakeSnapshot() {
    for (int g = TopVisibleGridRow(); g < GridRows; ++g) {
        std::copy_n(cells.begin() + CellIndex(g, 0), well.columns,
                    flashCells.begin() + CellIndex(g, 0));
        std::copy_n(cellColors.begin() + CellIndex(g, 0), well.columns,
                    flashColors.begin() + CellIndex(g, 0));
    }
}

// Walking up from the lowest full row, each row takes the content of the row `shift` above
// it, the shift growing past every listed row. Rows above the danger line are only read, so
// a block there stays put and the game is over whatever was cleared below.
void BlockField::CollapseFullRows() {
    int shift = 1;
    std::size_t next = 1;
    for (int r = fullRows[0]; r >= FirstRowBelowDangerLine; --r) {
        while (next < fullRows.size() && fullRows[next] == r - shift) {
            ++shift;
            ++next;
        }
        // The shift is at most four, so the source row stays inside the grid.
        const int source = r - shift;
        std::copy_n(cells.begin() + CellIndex(source, 0), well.columns,
                    cells.begin() + CellIndex(r, 0));
        std::copy_n(cellColors.begin() + CellIndex(source, 0), well.columns,
                    cellColors.begin() + CellIndex(r, 0));
    }
}
