// The grid tests behind every move: resting, fitting, and standing inside the well.
#include <gtest/gtest.h>

#include "piece/Placement.h"
#include "support/PieceFixture.h"

namespace {

class PiecePlacement : public PieceFixture {};

TEST_F(PiecePlacement, APieceRestsOnTheFloorOrDirectlyOnABlock) {
    Start();
    const PieceMask t = ShapeOf(PieceT);  // blocks in well columns 4 to 6 at column 3
    struct Case {
        const char* name;
        BoardCells board;
        int row;
        bool landed;
    };
    const std::vector<Case> cases{
        {"lowest block in the bottom row", BoardCells{}, 22, true},
        {"one row above the floor", BoardCells{}, 21, false},
        {"block under the middle column", Board(12, {".....#...."}), 10, true},
        {"block under a side column", Board(12, {"....#....."}), 10, true},
        {"block diagonally below does not count", Board(12, {"...#......"}), 10, false},
        {"block beside does not count", Board(11, {"...#......"}), 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Pieces().IsLanded(c.board, t, 3, c.row), c.landed);
    }
}

TEST_F(PiecePlacement, FitsAtLooksOnlyInsideTheWellPlaceableAlsoAtTheWalls) {
    Start();
    const PieceMask upright = MaskOf({2, 6, 10, 14});
    const BoardCells empty{};
    EXPECT_TRUE(FitsAt(empty, upright, 3, 22)) << "rows under the floor are not examined";
    EXPECT_FALSE(Placeable(empty, upright, 3, 22)) << "a block under the floor";
    EXPECT_TRUE(Placeable(empty, upright, 3, 20));
    EXPECT_FALSE(Placeable(empty, upright, -3, 5)) << "left of the wall";
    EXPECT_FALSE(Placeable(empty, upright, 8, 5)) << "right of the wall";
    EXPECT_TRUE(Placeable(empty, upright, -2, 5)) << "empty mask columns may stick out";
    EXPECT_FALSE(FitsAt(Board(6, {".....#...."}), upright, 3, 5));
}

// Positions far outside the well never read outside the board grid: above and beside the
// well everything is empty, below the floor a piece counts as resting.
TEST_F(PiecePlacement, PositionsFarOutsideTheWellAreSafe) {
    Start();
    BoardCells full{};
    full.fill(1);
    const PieceMask t = ShapeOf(PieceT);
    EXPECT_TRUE(FitsAt(full, t, 3, -70));
    EXPECT_TRUE(FitsAt(full, t, 40, 5));
    EXPECT_TRUE(FitsAt(full, t, -40, 5));
    EXPECT_FALSE(Placeable(full, t, 40, 5));
    EXPECT_FALSE(Pieces().IsLanded(BoardCells{}, t, 3, -70));
    EXPECT_FALSE(Pieces().IsLanded(full, t, 40, 5));
    EXPECT_TRUE(Pieces().IsLanded(BoardCells{}, t, 3, 60));
}

}  // namespace
