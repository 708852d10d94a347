// The play step on board fixtures: locks, game over above the danger line, and flash length
// as the frame loop sees them.
#include <algorithm>

#include "app/Palette.h"
#include "piece/PieceControl.h"
#include "support/BlockFieldFixture.h"
#include "support/HeadlessRun.h"

namespace {

constexpr int J = 4;
// The first draw of the bag picks J; the J comes into play at column 3, row 0.
const std::vector<std::uint64_t> FirstPieceJ{J};

// Plays frames until the play step reports game over; the frame it did so, or -1.
int PlayUntilGameOver(const BlockFieldFixture& fixture, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        if (fixture.PlayFrame()) return frame;
    }
    return -1;
}

}  // namespace

using PlayStep = BlockFieldFixture;

// The J is hard-dropped in frame 0 and locks in frame 32. Its flat side completes a row
// below the danger line; its bump lands on the row above it or on the one below.
TEST_F(PlayStep, GameOverComesWithTheLockThatLeavesABlockAboveTheDangerLine) {
    struct Case {
        const char* name;
        int tallRows;  // rows of "#########." from the bottom up
        int expectedOverFrame;
        BoardText visibleRows3To5;
    };
    const Case cases[] = {
        {"bump on the fourth visible row", 19, 32, {"....#.....", "....#.....", "#########."}},
        {"bump on the fifth visible row", 18, -1, {"..........", "..........", "....#....."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart({.frames = 1000, .keyChanges = Keys("0 Up\n1\n"), .randomValues = FirstPieceJ});
        ASSERT_EQ(GetPieceControl()->GetType(), J);
        BoardText board(c.tallRows, "#########.");
        board.insert(board.begin(), "####...###");
        SetBottomRows(board);

        EXPECT_EQ(PlayUntilGameOver(*this, 40), c.expectedOverFrame);
        EXPECT_EQ(Field().GetScore(), 1000) << "the completed row was cleared all the same";
        EXPECT_EQ((BoardText{VisibleRow(3), VisibleRow(4), VisibleRow(5)}), c.visibleRows3To5);
    }
}

TEST_F(PlayStep, AFlashHoldsThePieceAndLastsByTheLevelTheLockReached) {
    struct Case {
        const char* name;
        int score, level, interval;
        int expectedLevel, expectedFlashFrames;
    };
    const Case cases[] = {
        {"level 1", 0, 1, 30, 1, 64},
        {"the lock reaching level 2", 9000, 1, 30, 2, 64},
        {"level 16", 150000, 16, 1, 16, 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart({.frames = 1000, .keyChanges = Keys("0 Up\n1\n"), .randomValues = FirstPieceJ});
        SetBottomRows({"####...###"});
        SetProgress(c.score, c.level, c.interval);
        int frame = 0;
        while (!flashing && frame < 40) {
            PlayFrame();
            ++frame;
        }
        ASSERT_TRUE(flashing);
        EXPECT_EQ(Field().GetLevel(), c.expectedLevel);
        const int column = GetPieceControl()->GetColumn(), row = GetPieceControl()->GetRow();
        int flashFrames = 0;
        while (flashing && flashFrames < 100) {
            PlayFrame();
            ++flashFrames;
            if (flashing) {
                EXPECT_EQ(GetPieceControl()->GetRow(), row);
            }
        }
        EXPECT_EQ(flashFrames, c.expectedFlashFrames);
        EXPECT_EQ(GetPieceControl()->GetColumn(), column);
    }
}

// The pause overlay turns GRID on; the next play screen draws its lines.
TEST_F(PlayStep, GridLinesFollowTheSettingCommittedInTheOverlay) {
    const std::vector<KitCall> withoutGrid = DrawOnce(false, false);
    Restart({.frames = 1000,
             .keyChanges = Keys("0 Enter\n1\n2 Down\n3\n4 Down\n5\n6 Left\n7\n8 Down\n9\n"
                                "10 Enter\n11\n")});
    for (int frame = 0; frame <= 10; ++frame) PlayFrame();
    ASSERT_FALSE(paused);
    const KitCallLog withGrid = DrawOnce(false, false);

    KitCallLog lines;
    for (int x = 119; x <= 299; x += 20) {
        lines.push_back({"DrawSegment", {x, 481, x, 1, ColorBlack(), 1}});
    }
    for (int y = 460; y >= 0; y -= 20) {
        lines.push_back({"DrawSegment", {100, y, 300, y, ColorBlack(), 1}});
    }
    ASSERT_EQ(lines.size(), 34u);
    EXPECT_NE(std::search(withGrid.begin(), withGrid.end(), lines.begin(), lines.end()),
              withGrid.end());
    EXPECT_EQ(withGrid.size(), withoutGrid.size() + lines.size());
}
