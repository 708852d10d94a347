// Locking pieces: full rows, points, level and interval, the flash snapshot and the collapse.
#include <climits>

#include "support/BlockFieldFixture.h"

namespace {

// A vertical I in its mask's third column; at column 7 it fills well column 9.
const PieceMask VerticalI = BlockFieldFixture::Mask({"..#.", "..#.", "..#.", "..#."});
// The blocks lie in the mask's second row, so a piece locked at row 5 lands in visible row 6.
const PieceMask HorizontalI = BlockFieldFixture::Mask({"....", "####", "....", "...."});
const PieceMask Square = BlockFieldFixture::Mask({"....", ".##.", ".##.", "...."});
constexpr int RightmostColumnFor = 7;
// The piece's row counts visible rows from the top. Mask rows 0 to 3 then land in visible rows 20
// to 23, which are grid rows 68 to 71, since visible row 0 is grid row 48.
constexpr int BottomFourRows = 20;

}  // namespace

using LockPiece = BlockFieldFixture;

TEST_F(LockPiece, ThreeRowsAroundAHoleCollapseIntoOne) {
    SetBottomRows({
        ".#........",  // 66
        "#.........",  // 67
        "#########.",  // 68
        "########..",  // 69: keeps its hole
        "#########.",  // 70
        "#########.",  // 71
    });
    EXPECT_TRUE(Field().LockPiece(VerticalI, RightmostColumnFor, BottomFourRows));
    // Full rows are listed from the bottom up, and unused places hold -1.
    EXPECT_EQ(FullRows(), (std::array<int, 4>{71, 70, 68, -1}));
    EXPECT_EQ(Field().GetScore(), 3000);
    // Each surviving row falls by the number of full rows below it: 69 by two to 71, 67 by three
    // to 70 and 66 by three to 69.
    EXPECT_EQ(BottomRows(7), (BoardText{
                                 "..........", "..........", "..........", "..........",
                                 ".#........",  // old 66
                                 "#.........",  // old 67
                                 "########.#",  // old 69
                             }));
    // The snapshot holds the well with the piece already in it but before the collapse, so the
    // full rows are still there.
    EXPECT_EQ(SnapshotBottomRows(6), (BoardText{
                                         ".#........",
                                         "#.........",
                                         "##########",
                                         "########.#",
                                         "##########",
                                         "##########",
                                     }));
}

TEST_F(LockPiece, TwoRowsWithAGapEarnTheSameAsTwoAdjacentRows) {
    SetBottomRows({
        "#.#.#.....",  // 67
        "#######...",  // 68
        "#########.",  // 69
        "#######...",  // 70
        "#########.",  // 71
    });
    EXPECT_TRUE(Field().LockPiece(VerticalI, RightmostColumnFor, BottomFourRows));
    EXPECT_EQ(FullRows(), (std::array<int, 4>{71, 69, -1, -1}));
    // Each row earns 1,000, with nothing added or lost for the gap between them.
    EXPECT_EQ(Field().GetScore(), 2000);
    // Row 70 falls by one, while 68 and 67 fall by two, because the full row 69 lies below them as
    // well.
    EXPECT_EQ(BottomRows(5), (BoardText{
                                 "..........", "..........",
                                 "#.#.#.....",  // old 67
                                 "#######..#",  // old 68
                                 "#######..#",  // old 70
                             }));
}

TEST_F(LockPiece, WithoutAFullRowOnlyTheCopyHappensAndTheLastSnapshotStays) {
    SetBottomRows({"#########."});
    // This first lock clears a row so that there is a snapshot and a list of full rows for the
    // second lock to keep or reset.
    ASSERT_TRUE(Field().LockPiece(VerticalI, RightmostColumnFor, BottomFourRows));
    const BoardText snapshot = SnapshotBottomRows(24);
    // One more row would reach level 2, so points given by mistake would show in the level and
    // interval too.
    SetProgress(9000, 1, 30);

    EXPECT_FALSE(Field().LockPiece(Square, 0, 20));
    // The 71 left by the first lock must be gone, although the snapshot from that lock stays.
    EXPECT_EQ(FullRows(), (std::array<int, 4>{-1, -1, -1, -1}));
    EXPECT_EQ(Field().GetScore(), 9000);
    EXPECT_EQ(Field().GetLevel(), 1);
    EXPECT_EQ(Field().GetFallInterval(), 30);
    EXPECT_EQ(SnapshotBottomRows(24), snapshot);
    // The blocks in column 9 are what remains of the first I, dropped one row by its clear. The
    // square fills columns 1 and 2 of visible rows 21 and 22.
    EXPECT_EQ(BottomRows(4), (BoardText{
                                 "..........",
                                 ".##......#",
                                 ".##......#",
                                 ".........#",
                             }));
}

TEST_F(LockPiece, CellsOutsideTheWellAreDropped) {
    struct Case {
        const char* name;
        PieceMask mask;
        int column, row;
        int visibleRow;
        const char* expected;
    };
    const Case cases[] = {
        {"vertical I half above the top", VerticalI, RightmostColumnFor, -2, 0, ".........#"},
        {"horizontal I across the right wall", HorizontalI, 8, 5, 6, "........##"},
        {"horizontal I across the left wall", HorizontalI, -2, 9, 10, "##........"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Setting the fixture up afresh keeps blocks of one case out of the next.
        TearDown();
        SetUp();
        EXPECT_FALSE(Field().LockPiece(c.mask, c.column, c.row));
        EXPECT_EQ(VisibleRow(c.visibleRow), c.expected);
        // The grid has rows above the visible ones, so a dropped block must not turn up there
        // either.
        EXPECT_EQ(BlocksOutsideWell(), 0);
    }
    // The last case locked its piece in row 10 of a fresh well, so the top row is empty.
    EXPECT_EQ(VisibleRow(0), "..........");
}

TEST_F(LockPiece, AFullRowAboveTheDangerLineIsScoredAndFlashedButStays) {
    SetVisibleRow(3, "#########.");  // grid row 51
    SetBottomRows({"#........."});
    EXPECT_TRUE(Field().LockPiece(VerticalI, RightmostColumnFor, 0));
    EXPECT_EQ(FullRows(), (std::array<int, 4>{51, -1, -1, -1}));
    EXPECT_EQ(Field().GetScore(), 1000);
    // The return value, the score and the list of full rows treat this row like any other, yet
    // nothing is moved: the I's block above it and the block at the bottom also stay where they
    // were.
    EXPECT_EQ(VisibleRow(3), "##########");
    EXPECT_EQ(VisibleRow(2), ".........#");
    EXPECT_EQ(VisibleRow(4), "..........");
    EXPECT_EQ(BottomRows(1), (BoardText{"#........."}));
}

TEST_F(LockPiece, TheCollapseCopiesTheRowAboveTheLineDownButLeavesItInPlace) {
    SetVisibleRow(3, "#.........");  // grid row 51
    SetBottomRows({"#########."});
    EXPECT_TRUE(Field().LockPiece(VerticalI, RightmostColumnFor, BottomFourRows));
    // Clearing grid row 71 shifts the rows below the line down by one. Row 52 takes a copy of row
    // 51, which isn't emptied, so the same block appears in visible rows 3 and 4.
    EXPECT_EQ(VisibleRow(3), "#.........");
    EXPECT_EQ(VisibleRow(4), "#.........");
    EXPECT_EQ(BottomRows(4), (BoardText{"..........", ".........#", ".........#", ".........#"}));
}

// Which of the four bottom rows are one block short of full; the vertical I completes them.
TEST_F(LockPiece, ScoreRaisesTheLevelAndShortensTheIntervalDownToOneFrame) {
    struct Case {
        const char* name;
        int score, level, interval;
        const char* rowsToClear;  // grid rows 68 to 71, 'x' = completed by the lock
        int expectedScore, expectedLevel, expectedInterval;
    };
    // The level goes up at each 10,000 points as far as 16. Only a rise shortens the interval, by
    // 3 while it is above 10 and by 1 otherwise: 12 becomes 9, then 9 becomes 8. At 161,000 the
    // level would pass 16, so both values stay. The last case adds 1,000 where only 500 fit, and
    // must stop at INT_MAX instead of overflowing.
    const Case cases[] = {
        {"9,000 and no row", 9000, 1, 30, "....", 9000, 1, 30},
        {"9,000 and one row", 9000, 1, 30, "...x", 10000, 2, 27},
        {"first four rows", 0, 1, 30, "xxxx", 4000, 1, 30},
        {"second four rows", 4000, 1, 30, "xxxx", 8000, 1, 30},
        {"two rows with a gap reach level 2", 8000, 1, 30, ".x.x", 10000, 2, 27},
        {"three rows stay on level 2", 10000, 2, 27, ".xxx", 13000, 2, 27},
        {"12 is above 10: minus 3", 69000, 7, 12, "...x", 70000, 8, 9},
        {"9 is not above 10: minus 1", 79000, 8, 9, "...x", 80000, 9, 8},
        {"level 16 at 150,000", 149000, 15, 2, "...x", 150000, 16, 1},
        {"159,000 and two rows stay at 16 and 1", 159000, 16, 1, "..xx", 161000, 16, 1},
        {"clearing at the cap", 200000, 16, 1, "xxxx", 204000, 16, 1},
        {"the score stops at the int limit", INT_MAX - 500, 16, 1, "...x", INT_MAX, 16, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        BoardText bottom;
        // Nine blocks leave just column 9 open for the I. A row not marked 'x' gets only the I's
        // block and can't become full.
        for (int i = 0; i < 4; ++i) bottom.push_back(c.rowsToClear[i] == 'x' ? "#########." : "");
        // The empty strings are padded to ten free cells, while the rows with blocks already have
        // that width.
        for (std::string& row : bottom) row.resize(10, '.');
        SetBottomRows(bottom);
        // Progress is set after the fresh SetUp and before the lock, so each case starts from its
        // own values rather than the previous result.
        SetProgress(c.score, c.level, c.interval);
        Field().LockPiece(VerticalI, RightmostColumnFor, BottomFourRows);
        EXPECT_EQ(Field().GetScore(), c.expectedScore);
        EXPECT_EQ(Field().GetLevel(), c.expectedLevel);
        EXPECT_EQ(Field().GetFallInterval(), c.expectedInterval);
    }
}
