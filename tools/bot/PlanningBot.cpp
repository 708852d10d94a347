// The planning player: a placement search over the four turns and every column, scored by
// the usual stacking measures.
#include "bot/PlanningBot.h"

#include <algorithm>
#include <array>
#include <vector>

#include "app/KeyCodes.h"
#include "menu/OptionMenu.h"
#include "piece/PieceControl.h"
#include "play/BlockField.h"

namespace {

using Block = PlanningBot::Block;
using Shape = PlanningBot::Shape;

// Blocks moved so that the topmost row and the leftmost column are 0, in reading order, so
// that equal shapes compare equal.
Shape Normalised(Shape shape) {
    int top = 4, left = 4;
    for (const Block& b : shape) top = std::min(top, b.row), left = std::min(left, b.column);
    for (Block& b : shape) b = {b.row - top, b.column - left};
    std::sort(shape.begin(), shape.end(), [](Block a, Block b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    });
    return shape;
}

Shape ShapeOf(const PieceMask& mask) {
    Shape shape{};
    int n = 0;
    for (int i = 0; i < 16 && n < 4; ++i) {
        if (mask[static_cast<std::size_t>(i)] != 0)
            shape[static_cast<std::size_t>(n++)] = {i / 4, i % 4};
    }
    return Normalised(shape);
}

Shape TurnedClockwise(Shape shape) {
    for (Block& b : shape) b = {b.column, 3 - b.row};
    return Normalised(shape);
}

int LeftmostColumn(const PieceMask& mask) {
    int left = 4;
    for (int i = 0; i < 16; ++i) {
        if (mask[static_cast<std::size_t>(i)] != 0) left = std::min(left, i % 4);
    }
    return left;
}

// The visible well as the bot sees it, row 0 on top.
class Well {
public:
    Well() : rows(GetOptionMenu()->GetWell().rows), columns(GetOptionMenu()->GetWell().columns) {
        filled.assign(static_cast<std::size_t>(rows * columns), false);
        const auto& cells = GetBlockField()->GetCells();
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c)
                At(r, c) = cells[CellIndex(GridRows - rows + r, c)] != 0;
        }
    }

    int Columns() const { return columns; }

    // Where a shape dropped straight down at `left` comes to rest: its top row, or nothing
    // when it does not fit there at all.
    bool Drop(const Shape& shape, int left, int& top) const {
        if (!Fits(shape, left, -3)) return false;
        top = -3;
        while (Fits(shape, left, top + 1)) ++top;
        return true;
    }

    // Places the shape, clears full rows, and rates what is left: higher is better.
    double Rate(const Shape& shape, int left, int top) const {
        Well after = *this;
        for (const Block& b : shape) {
            if (top + b.row >= 0) after.At(top + b.row, left + b.column) = true;
        }
        const int cleared = after.ClearFullRows();
        int height = 0, holes = 0, bumps = 0, previous = -1;
        for (int c = 0; c < columns; ++c) {
            const int column = after.ColumnHeight(c, holes);
            height += column;
            if (previous >= 0) bumps += std::abs(column - previous);
            previous = column;
        }
        return -0.51 * height + 0.76 * cleared - 0.36 * holes - 0.18 * bumps;
    }

private:
    std::vector<bool>::reference At(int r, int c) {
        return filled[static_cast<std::size_t>(r * columns + c)];
    }
    bool Filled(int r, int c) const { return filled[static_cast<std::size_t>(r * columns + c)]; }

    bool Fits(const Shape& shape, int left, int top) const {
        for (const Block& b : shape) {
            const int r = top + b.row, c = left + b.column;
            if (c < 0 || c >= columns || r >= rows) return false;
            if (r >= 0 && Filled(r, c)) return false;
        }
        return true;
    }

    int ClearFullRows() {
        int cleared = 0;
        for (int r = rows - 1; r >= 0; --r) {
            bool full = true;
            for (int c = 0; c < columns; ++c) full = full && Filled(r, c);
            if (!full) continue;
            ++cleared;
            for (int above = r; above > 0; --above) {
                for (int c = 0; c < columns; ++c) At(above, c) = Filled(above - 1, c);
            }
            for (int c = 0; c < columns; ++c) At(0, c) = false;
            ++r;
        }
        return cleared;
    }

    int ColumnHeight(int c, int& holes) const {
        int r = 0;
        while (r < rows && !Filled(r, c)) ++r;
        for (int below = r; below < rows; ++below) holes += Filled(below, c) ? 0 : 1;
        return rows - r;
    }

    int rows;
    int columns;
    std::vector<bool> filled;
};

}  // namespace

void PlanningBot::Plan() {
    const Well well;
    Shape shape = ShapeOf(GetPieceControl()->GetMask());
    double best = -1e9;
    for (int turns = 0; turns < 4; ++turns, shape = TurnedClockwise(shape)) {
        for (int left = 0; left < well.Columns(); ++left) {
            int top = 0;
            if (!well.Drop(shape, left, top)) continue;
            const double rating = well.Rate(shape, left, top);
            if (rating > best) best = rating, shapeWanted = shape, leftColumnWanted = left;
        }
    }
    turnPresses = 0;
    dropped = false;
}

// Turn first, then move sideways, then drop. A turn the well does not allow is given up.
int PlanningBot::PressFor() const {
    constexpr int MostTurnPresses = 6;
    const PieceControl& pieces = *GetPieceControl();
    const Shape shape = ShapeOf(pieces.GetMask());
    const bool turned =
        std::equal(shape.begin(), shape.end(), shapeWanted.begin(),
                   [](Block a, Block b) { return a.row == b.row && a.column == b.column; });
    if (!turned && turnPresses < MostTurnPresses) return KeyX;
    const int left = pieces.GetColumn() + LeftmostColumn(pieces.GetMask());
    if (left < leftColumnWanted) return KeyRight;
    if (left > leftColumnWanted) return KeyLeft;
    return KeyUp;
}

void PlanningBot::Steer(KeyboardState& keys) {
    // The script's Enter in frame 0 starts the game; play begins in frame 1.
    constexpr int FirstPlayFrame = 1;
    if (GetPieceControl() == nullptr || HeadlessFrame() < FirstPlayFrame) return;
    // Every lock draws the next piece, and every draw changes how many types the bag holds.
    const auto& bag = GetPieceControl()->GetBag();
    const int bagCount =
        static_cast<int>(std::count_if(bag.begin(), bag.end(), [](int t) { return t != NoPiece; }));
    if (bagCount != lastBagCount) Plan();
    lastBagCount = bagCount;
    // No piece logic runs during a flash or a pause; keys pressed then would go nowhere.
    if (releasing || dropped || flashing || paused) {
        releasing = false;
        return;
    }
    const int key = PressFor();
    keys[static_cast<std::size_t>(key)] = 1;
    if (key == KeyX) ++turnPresses;
    if (key == KeyUp) dropped = true;
    releasing = true;
}
