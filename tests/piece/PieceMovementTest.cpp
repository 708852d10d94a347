// Steering the falling piece: the arrow-key repeat rules, rotation and the kick search.
#include <gtest/gtest.h>

#include <map>

#include "app/InputState.h"
#include "menu/OptionMenu.h"
#include "piece/MoveCommand.h"
#include "piece/ReadDirection.h"
#include "support/PieceFixture.h"

namespace {

// Checks steering in layers: first which move the arrow keys ask for, then what that move and the
// rotation keys do to a piece. The first test calls ReadDirection on the input state with no piece
// involved; the others place a piece with PutPiece and run StepFrame, which joins keys, movement
// and gravity. Masks are given as cell numbers 0 to 15, four to a row from the top left, so cell 6
// is row 1, column 2. Each case needs its own Start and TearDown, because the key script is fixed
// at Start and the frame count begins there.
class PieceMovement : public PieceFixture {};

TEST_F(PieceMovement, ArrowKeysRepeatAsThePlayerExpects) {
    struct Case {
        const char* name;
        const char* keys;
        int frames;
        std::map<int, MoveCommand> moves;  // frame -> move; every other frame is MoveNone
    };
    // A script line names the full set of keys that are down, so "3 Down Left" has to repeat Down
    // to keep it held. With down and left pressed together, both are due in frames 10, 12 and 14;
    // down goes first and left takes the frames between. With all three arrows held there is no
    // pause between moves.
    const std::vector<Case> cases{
        {"one arrow: once, rest nine frames, then every second frame",
         "0 Left",
         20,
         {{0, MoveLeft},
          {10, MoveLeft},
          {12, MoveLeft},
          {14, MoveLeft},
          {16, MoveLeft},
          {18, MoveLeft}}},
        {"up held drops once", "0 Up", 30, {{0, MoveHardDrop}}},
        {"up pressed again drops again",
         "0 Up\n3\n4 Up",
         8,
         {{0, MoveHardDrop}, {4, MoveHardDrop}}},
        {"down with left alternates once both repeat",
         "0 Down Left",
         16,
         {{0, MoveSoftDrop},
          {10, MoveSoftDrop},
          {11, MoveLeft},
          {12, MoveSoftDrop},
          {13, MoveLeft},
          {14, MoveSoftDrop},
          {15, MoveLeft}}},
        {"all three held: the last pressed acts every frame",
         "0 Down\n3 Down Left\n5 Down Left Right",
         9,
         {{0, MoveSoftDrop},
          {3, MoveLeft},
          {5, MoveRight},
          {6, MoveRight},
          {7, MoveRight},
          {8, MoveRight}}},
        {"all three held: down acts only when strictly the latest",
         "0 Left Right\n2 Left Right Down",
         5,
         {{0, MoveLeft}, {2, MoveSoftDrop}, {3, MoveSoftDrop}, {4, MoveSoftDrop}}},
        {"all three going down together: right",
         "0 Left Right Down",
         2,
         {{0, MoveRight}, {1, MoveRight}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.keys);
        for (int frame = 0; frame < c.frames; ++frame) {
            // One pump and one refresh make up a frame here, in place of StepFrame, so the hold
            // counts advance by one per pass.
            PumpWindowMessages();
            GetInputState()->Refresh();
            // Frames that are not in the map are checked against MoveNone, so an extra move fails
            // the case just as a missing one does.
            const auto wanted = c.moves.find(frame);
            EXPECT_EQ(ReadDirection(*GetInputState()),
                      wanted == c.moves.end() ? MoveNone : wanted->second)
                << "frame " << frame;
        }
        TearDown();
    }
}

TEST_F(PieceMovement, HeldArrowMovesThePieceAtHoldCountsOneElevenThirteen) {
    Start("0 Left");
    // Seven moves lead from column 6 to -1. The next repeat would be due in frame 22, but the wall
    // stops it, so that frame is not in the list.
    Pieces().PutPiece(PieceT, ShapeOf(PieceT), 6, 2);
    std::vector<int> moveFrames;
    for (int frame = 0; frame < 24; ++frame) {
        const int before = Pieces().GetColumn();
        StepFrame();
        if (Pieces().GetColumn() != before) moveFrames.push_back(frame);
    }
    // From column 6 the T reaches the wall at column -1 (its blocks in well column 0).
    EXPECT_EQ(moveFrames, (std::vector<int>{0, 10, 12, 14, 16, 18, 20}));
    EXPECT_EQ(Pieces().GetColumn(), -1);
}

TEST_F(PieceMovement, RotationTurnsTheMaskAsSeenOnScreen) {
    struct Case {
        const char* name;
        PieceType type;
        std::vector<std::string> keys;
        std::vector<int> blocks;
    };
    const std::vector<Case> cases{
        {"T left: bump to the left", PieceT, {"Z"}, {2, 5, 6, 10}},
        {"T right: bump to the right", PieceT, {"X"}, {2, 6, 7, 10}},
        {"T four times left: back to start", PieceT, {"Z", "Z", "Z", "Z"}, {2, 5, 6, 7}},
        {"S left", PieceS, {"Z"}, {2, 6, 7, 11}},
        {"S right", PieceS, {"X"}, {1, 5, 6, 10}},
        {"S twice left: one row higher", PieceS, {"Z", "Z"}, {2, 3, 5, 6}},
        {"S twice right: one row higher", PieceS, {"X", "X"}, {2, 3, 5, 6}},
        {"J left", PieceJ, {"Z"}, {2, 6, 9, 10}},
        {"J right", PieceJ, {"X"}, {2, 3, 6, 10}},
        {"I left: upright", PieceI, {"Z"}, {2, 6, 10, 14}},
        {"I right: upright", PieceI, {"X"}, {2, 6, 10, 14}},
        {"I left twice: flat again", PieceI, {"Z", "Z"}, {4, 5, 6, 7}},
        {"I right then left: flat again", PieceI, {"X", "Z"}, {4, 5, 6, 7}},
        {"I left then right: flat again", PieceI, {"Z", "X"}, {4, 5, 6, 7}},
        {"O left: unchanged", PieceO, {"Z"}, {5, 6, 9, 10}},
        {"O right: unchanged", PieceO, {"X"}, {5, 6, 9, 10}},
        {"both rotation keys at once: Z wins", PieceT, {"Z X"}, {2, 5, 6, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(PressOneByOne(c.keys));
        // Column 3, row 8 is clear of walls and floor, so each turn fits where the piece stands
        // and no kick comes into play.
        Pieces().PutPiece(c.type, ShapeOf(c.type), 3, 8);
        // Two frames per key, one for the press and one for the release, without which a repeated
        // key would not count as pressed again.
        for (std::size_t frame = 0; frame < 2 * c.keys.size(); ++frame) StepFrame();
        EXPECT_EQ(BlocksOf(Pieces().GetMask()), c.blocks);
        TearDown();
    }
}

// One frame with the given keys down, for a piece put on a board, away from the frames in
// which gravity acts.
TEST_F(PieceMovement, KicksFindThePlaceTheRulesPromise) {
    struct Case {
        const char* name;
        BoardCells board;
        PieceType type;
        std::vector<int> blocks;
        int column, row;
        const char* keys;
        std::vector<int> wantBlocks;
        int wantColumn, wantRow;
    };
    const std::vector<int> t{2, 5, 6, 7};
    const std::vector<int> o{5, 6, 9, 10};
    const std::vector<int> upright{2, 6, 10, 14};
    const std::vector<int> flat{4, 5, 6, 7};
    const BoardCells empty{};
    // Left and right are not mirror images. A blocked left tries the cell diagonally below before
    // dropping straight down, while a blocked right drops straight even though the diagonal is
    // free. On the floor, left may jump two columns, from 3 to 1, past a single block; right stays
    // put. A soft drop blocked by the ledge in column 4 moves the O to column 4, row 9, where its
    // blocks fill columns 5 and 6 in rows 10 and 11.
    const std::vector<Case> cases{
        {"right into a block: drops a row instead", Board(6, {".......#.."}), PieceT, t, 3, 5,
         "Right", t, 3, 6},
        {"left into a single block: left and one row down", Board(6, {"...#......"}), PieceT, t, 3,
         5, "Left", t, 2, 6},
        {"left into two stacked blocks: straight one row down",
         Board(6, {"...#......", "...#......"}), PieceT, t, 3, 5, "Left", t, 3, 6},
        {"upright I on the floor passes a single block on its left", Board(23, {"....#....."}),
         PieceI, upright, 3, 20, "Left", upright, 1, 20},
        {"upright I on the floor stays put by a single block on its right",
         Board(23, {"......#..."}), PieceI, upright, 3, 20, "Right", upright, 3, 20},
        {"soft drop passes a one-cell ledge to two rows lower", Board(10, {"....#....."}), PieceO,
         o, 3, 7, "Down", o, 4, 9},
        {"soft drop onto a two-cell ledge is put back", Board(10, {"....##...."}), PieceO, o, 3, 7,
         "Down", o, 3, 7},
        {"left at the left wall stays", empty, PieceT, t, -1, 5, "Left", t, -1, 5},
        {"upright I at the left wall turns flat inside it", empty, PieceI, upright, -2, 5, "Z",
         flat, 0, 5},
        {"upright I at the right wall turns flat inside it", empty, PieceI, upright, 7, 5, "X",
         flat, 6, 5},
        {"soft drop on the floor changes nothing", empty, PieceO, o, 3, 21, "Down", o, 3, 21},
        {"move and turn judged together", empty, PieceT, t, 3, 5, "Left Z", {2, 5, 6, 10}, 2, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(std::string("0 ") + c.keys);
        // At counter 0 gravity would be due in the one frame played and could add a row to the
        // result.
        AdvanceCounter(1);
        grid = c.board;
        Pieces().PutPiece(c.type, MaskOf(c.blocks), c.column, c.row);
        StepFrame();
        // Mask, column and row are all checked, since a rejected move must leave the three as they
        // were and a combined one, such as "Left Z", must change mask and column in the same
        // frame.
        EXPECT_EQ(BlocksOf(Pieces().GetMask()), c.wantBlocks);
        EXPECT_EQ(Pieces().GetColumn(), c.wantColumn);
        EXPECT_EQ(Pieces().GetRow(), c.wantRow);
        TearDown();
    }
}

}  // namespace
