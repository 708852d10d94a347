// How the pieces are drawn, checked against the kit's call log: block corners, colours, the
// ghost's blending and the preview and hold boxes.
#include <gtest/gtest.h>

#include <ostream>

#include "app/Palette.h"
#include "platform/KitCallLog.h"
#include "support/PieceFixture.h"

// Failures show the call as it reads in the log; local to this file.
static void PrintTo(const KitCall& call, std::ostream* out) {
    *out << call.operation << "(";
    for (std::size_t i = 0; i < call.args.size(); ++i) *out << (i ? ", " : "") << call.args[i];
    *out << ")";
}

namespace {

// Side of a block in pixels. The well's column 0 begins at x = 100, so column 5 is at x = 200, and
// row 22 is at y = 440.
constexpr int Cell = 20;

struct Corner {
    int x, y;
};

// The two rectangles of each block: filled in the piece's colour, then outlined in black.
KitCallLog Blocks(const std::vector<Corner>& corners, Color color) {
    // The logs are compared in order, so corners must be listed in the order of the mask cells,
    // with each block's fill directly before its outline.
    KitCallLog calls;
    for (const Corner& c : corners) {
        // The second corner lies 19 pixels on: a block at x = 200 ends at 219 and its neighbour
        // starts at 220.
        calls.push_back({"DrawRect", {c.x, c.y, c.x + Cell - 1, c.y + Cell - 1, color, Filled}});
        calls.push_back(
            {"DrawRect", {c.x, c.y, c.x + Cell - 1, c.y + Cell - 1, ColorBlack(), Outline}});
    }
    return calls;
}

class PieceDrawing : public PieceFixture {
protected:
    template <class Draw>
    KitCallLog Record(Draw draw) {
        KitCallLog log;
        RecordKitCalls(&log);
        draw();
        // Recording has to stop before the return, because the kit was given a pointer to this
        // function's local log.
        RecordKitCalls(nullptr);
        return log;
    }
};

TEST_F(PieceDrawing, TheFallingPieceIsDrawnInItsWellCellsEvenAboveTheWell) {
    Start();
    Pieces().PutPiece(PieceT, ShapeOf(PieceT), 3, -1);
    // Mask row 0 lies one row above the well, at y = -20.
    EXPECT_EQ(Record([&] { Pieces().DrawPiece(); }),
              Blocks({{200, -20}, {180, 0}, {200, 0}, {220, 0}}, ColorMagenta()));
}

TEST_F(PieceDrawing, TheGhostRestsOnTheFloorTranslucentlyAndBlendingEndsOff) {
    Start();
    Pieces().PutPiece(PieceO, ShapeOf(PieceO), 3, 0);
    // Blending is switched on once for the whole ghost, not per block. The O falls from row 0 to
    // row 21, and its blocks sit in mask rows 1 and 2, hence well rows 22 and 23, at y = 440 and
    // 460.
    KitCallLog expected{{"SetBlendAlpha", {BlendOn, 85}}};
    for (const KitCall& call :
         Blocks({{180, 440}, {200, 440}, {180, 460}, {200, 460}}, ColorYellow())) {
        expected.push_back(call);
    }
    expected.push_back({"SetBlendAlpha", {BlendOff, 0}});
    EXPECT_EQ(Record([&] { Pieces().DrawGhost(grid); }), expected);
}

TEST_F(PieceDrawing, TheGhostOfARestingPieceCoincidesWithIt) {
    Start();
    // The T at row 13 has its lower blocks in row 14, directly on these, so its ghost has no
    // distance to fall.
    grid = Board(15, {"...####..."});
    Pieces().PutPiece(PieceT, ShapeOf(PieceT), 3, 13);
    KitCallLog ghost = Record([&] { Pieces().DrawGhost(grid); });
    // The erase and pop_back below need an entry each; on an empty log they would be undefined
    // behaviour.
    ASSERT_GE(ghost.size(), 2u);
    // With the two blend calls at the ends removed, what remains must equal the plain drawing call
    // for call.
    ghost.erase(ghost.begin());
    ghost.pop_back();
    EXPECT_EQ(ghost, Record([&] { Pieces().DrawPiece(); }));
}

TEST_F(PieceDrawing, ThePreviewLaysOutTheWholeMaskInItsBox) {
    constexpr int X = 400, Y = 100;
    struct Case {
        const char* name;
        std::vector<std::uint64_t> randomValues;  // the second draw is the preview
        PieceType preview;
        Color (*color)();
        std::vector<Corner> corners;
    };
    const std::vector<Case> cases{
        {"I fills the second row",
         {1, 0},
         PieceI,
         ColorCyan,
         {{X, Y + 20}, {X + 20, Y + 20}, {X + 40, Y + 20}, {X + 60, Y + 20}}},
        {"O fills the middle four cells",
         {0, 0},
         PieceO,
         ColorYellow,
         {{X + 20, Y + 20}, {X + 40, Y + 20}, {X + 20, Y + 40}, {X + 40, Y + 40}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start("", c.randomValues);
        ASSERT_EQ(Pieces().GetNextType(), c.preview);
        EXPECT_EQ(Record([&] { Pieces().DrawNext(X, Y); }), Blocks(c.corners, c.color()));
        TearDown();
    }
}

TEST_F(PieceDrawing, TheHoldBoxIsEmptyUntilTheFirstHold) {
    constexpr int X = 20, Y = 100;
    Start();
    EXPECT_TRUE(Record([&] { Pieces().DrawHold(X, Y); }).empty());
    // The held piece is drawn as it was turned, so cell 7, in mask row 1 and column 3, appears at
    // X + 60, Y + 20. Its well position 5, 9 plays no part.
    Pieces().PutPiece(PieceT, MaskOf({2, 6, 7, 10}), 5, 9);
    Pieces().Hold();
    EXPECT_EQ(Record([&] { Pieces().DrawHold(X, Y); }),
              Blocks({{X + 40, Y}, {X + 40, Y + 20}, {X + 60, Y + 20}, {X + 40, Y + 40}},
                     ColorMagenta()));
}

}  // namespace
