// The landing wait: when a resting piece locks, and what restarts or hands on the wait.
#include <gtest/gtest.h>

#include "support/PieceFixture.h"

namespace {

class PieceLanding : public PieceFixture {
protected:
    // Plays frames until the piece locks; the frame of the lock, or -1.
    int LockFrame(int fallInterval = RareFall, int frames = 120) {
        for (int frame = 0; frame < frames; ++frame) {
            if (PlayFrame(fallInterval)) return frame;
        }
        return -1;
    }
};

TEST_F(PieceLanding, ARestingPieceLocksWhenTheWaitIsOver) {
    struct Case {
        const char* name;
        PieceType type;
        int row;  // 21 for the O and 22 for the T rest on the floor, 2 is in the air
        const char* keys;
        int lockFrame;
    };
    const std::vector<Case> cases{
        {"left alone: in its 32nd resting frame", PieceO, 21, "", 31},
        {"hard drop in frame 5: locks in frame 37", PieceT, 2, "5 Up\n6", 37},
        {"a turn restarts the wait: 31 frames after it", PieceT, 22, "10 Z\n11", 41},
        {"a clockwise turn restarts it too", PieceT, 22, "10 X\n11", 41},
        {"two turns: 31 frames after the last", PieceT, 22, "10 Z\n11\n20 Z\n21", 51},
        {"turning an O does not delay it", PieceO, 21, "10 Z\n11", 31},
        {"moving sideways does not delay it", PieceT, 22, "10 Left\n11", 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.keys);
        Pieces().PutPiece(c.type, ShapeOf(c.type), 3, c.row);
        EXPECT_EQ(LockFrame(), c.lockFrame);
        EXPECT_FALSE(landingArmed) << "the wait that ended is disarmed";
        TearDown();
    }
}

TEST_F(PieceLanding, AHoldHandsTheWaitOnToThePieceThatComesIn) {
    constexpr int FallEveryFrame = 1;
    Start("25 C\n26");
    Pieces().PutPiece(PieceO, ShapeOf(PieceO), 3, 21);
    int firstRestingFrame = -1;
    int lockFrame = -1;
    for (int frame = 0; frame < 80 && lockFrame < 0; ++frame) {
        const PieceControl& pieces = Pieces();
        const bool resting =
            pieces.IsLanded(grid, pieces.GetMask(), pieces.GetColumn(), pieces.GetRow());
        if (frame > 25 && resting && firstRestingFrame < 0) firstRestingFrame = frame;
        if (PlayFrame(FallEveryFrame)) lockFrame = frame;
    }
    // The wait had counted to 25 when the hold came; five more counts and the sixth frame ends it.
    ASSERT_GT(firstRestingFrame, 26);
    EXPECT_EQ(lockFrame, firstRestingFrame + 5);
}

}  // namespace
