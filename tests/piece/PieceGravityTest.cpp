// Gravity on the frame counter, and the frames in which it does not act.
#include <gtest/gtest.h>

#include "support/PieceFixture.h"

namespace {

class PieceGravity : public PieceFixture {};

TEST_F(PieceGravity, IntervalTwentySevenFallsAtCountersZeroTwentySevenFiftyFour) {
    constexpr int Interval = 27;
    Start();
    Pieces().PutPiece(PieceT, ShapeOf(PieceT), 3, 0);
    std::vector<int> fallFrames;
    for (int frame = 0; frame < 120; ++frame) {
        const int before = Pieces().GetRow();
        StepFrame(Interval);
        if (Pieces().GetRow() == before + 1) fallFrames.push_back(frame);
    }
    EXPECT_EQ(fallFrames, (std::vector<int>{0, 27, 54, 60, 87, 114}));
}

TEST_F(PieceGravity, NothingFallsInTheFrameOfAHold) {
    constexpr int Interval = 27;
    Start("27 C\n28");
    Pieces().PutPiece(PieceT, ShapeOf(PieceT), 3, 5);
    const PieceType preview = Pieces().GetNextType();
    for (int frame = 0; frame <= 27; ++frame) StepFrame(Interval);
    EXPECT_EQ(Pieces().GetType(), preview);
    EXPECT_EQ(Pieces().GetRow(), 0);
    for (int frame = 28; frame <= 54; ++frame) StepFrame(Interval);
    EXPECT_EQ(Pieces().GetRow(), 1);
}

TEST_F(PieceGravity, APieceThatComesInWhenGravityIsDueFallsInThatFrame) {
    constexpr int Interval = 30;
    Start();
    // The lock of a piece left resting from frame 0 comes in frame 31, counter 0 here.
    AdvanceCounter(29);
    Pieces().PutPiece(PieceO, ShapeOf(PieceO), 3, 21);
    for (int frame = 0; frame < 31; ++frame) ASSERT_FALSE(PlayFrame(Interval));
    ASSERT_TRUE(PlayFrame(Interval));
    EXPECT_EQ(Pieces().GetRow(), 1);
}

// An upright I against the left wall, a column of blocks beside it: turning it flat finds no
// place where it stands, but one row lower it does.
TEST_F(PieceGravity, ARejectedTurnTakesEffectOneRowLowerWhenGravityIsDue) {
    struct Case {
        const char* name;
        int counterAtTurn;
        std::vector<int> blocks;
        int column, row;
    };
    const std::vector<Case> cases{
        {"gravity due: flat two rows lower, inside the wall", 0, {4, 5, 6, 7}, 0, 12},
        {"gravity not due: unchanged", 1, {2, 6, 10, 14}, -2, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start("0 Z");
        AdvanceCounter(c.counterAtTurn);
        grid = Board(9, {".#........", ".#........", ".#........", ".#........"});
        Pieces().PutPiece(PieceI, MaskOf({2, 6, 10, 14}), -2, 10);
        StepFrame(30);
        EXPECT_EQ(BlocksOf(Pieces().GetMask()), c.blocks);
        EXPECT_EQ(Pieces().GetColumn(), c.column);
        EXPECT_EQ(Pieces().GetRow(), c.row);
        TearDown();
    }
}

}  // namespace
