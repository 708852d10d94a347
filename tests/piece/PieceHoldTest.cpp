// The hold slot: taking a piece out of play, swapping it back, and when the key is ignored.
#include <gtest/gtest.h>

#include "support/PieceFixture.h"

namespace {

// Exercises the hold slot both by calling Hold directly and by scripted C presses played through
// StepFrame. The first hold stores the current piece and brings in the preview, which costs a
// draw; later holds exchange the current and the held piece and leave preview and bag alone. A
// hold also marks itself as used, and ClearHoldUsed stands in for the lock that makes the next one
// possible.
class PieceHold : public PieceFixture {};

TEST_F(PieceHold, FirstHoldTakesThePreviewLaterHoldsSwap) {
    Start("", {2, 0, 4, 1});
    const PieceType first = Pieces().GetType();
    const PieceType preview = Pieces().GetNextType();
    const Color firstColor = Pieces().GetColor();
    EXPECT_FALSE(Pieces().GetHoldType().has_value());

    Pieces().Hold();
    EXPECT_EQ(Pieces().GetHoldType(), first);
    EXPECT_EQ(Pieces().GetType(), preview);
    const PieceType newPreview = Pieces().GetNextType();
    const auto bag = Pieces().GetBag();
    // The two colours must differ, or finding firstColor again after the swap would prove nothing.
    EXPECT_NE(Pieces().GetColor(), firstColor);

    Pieces().ClearHoldUsed();
    // Moves the piece away from the entry point, so that the return to column 3, row 0 below comes
    // from the hold.
    Pieces().PutPiece(Pieces().GetType(), Pieces().GetMask(), 6, 12);
    Pieces().Hold();
    EXPECT_EQ(Pieces().GetType(), first);
    EXPECT_EQ(Pieces().GetColor(), firstColor);
    EXPECT_EQ(Pieces().GetHoldType(), preview);
    EXPECT_EQ(Pieces().GetNextType(), newPreview);
    EXPECT_EQ(Pieces().GetBag(), bag);
    EXPECT_EQ(Pieces().GetColumn(), 3);
    EXPECT_EQ(Pieces().GetRow(), 0);
}

TEST_F(PieceHold, TheKeyIsIgnoredWhenUsedOrWithARotation) {
    struct Case {
        const char* name;
        const char* keys;
        bool holds;
    };
    const std::vector<Case> cases{
        {"a fresh press holds", "0 C", true},
        {"a rotation key going down with it cancels the hold", "0 C Z", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.keys);
        const PieceType first = Pieces().GetType();
        // C stays down for all five frames, so in the second case the hold must not be made up for
        // later, once Z is no longer newly pressed.
        for (int frame = 0; frame < 5; ++frame) StepFrame();
        EXPECT_EQ(Pieces().GetHoldType().has_value(), c.holds);
        // The current piece and the preview are the first two draws of one bag and so differ in
        // type, which makes a hold visible here.
        EXPECT_EQ(Pieces().GetType() != first, c.holds);
        TearDown();
    }
}

TEST_F(PieceHold, ASecondPressBeforeTheNextLockDoesNothing) {
    struct Case {
        const char* name;
        bool pieceHeldBefore;  // the first press then swaps with it
    };
    const std::vector<Case> cases{
        {"after a hold into the empty slot", false},
        {"after a hold that swaps with the held piece", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start("0 C\n1\n2 C\n3");
        if (c.pieceHeldBefore) {
            Pieces().Hold();
            Pieces().ClearHoldUsed();  // as a lock would
        }
        const PieceType before = Pieces().GetType();
        StepFrame();
        const PieceType afterHold = Pieces().GetType();
        const auto held = Pieces().GetHoldType();
        EXPECT_NE(afterHold, before) << "the first press holds";
        // Frame 2 of these holds the second press, after the release in frame 1.
        for (int frame = 1; frame < 4; ++frame) StepFrame();
        EXPECT_EQ(Pieces().GetType(), afterHold);
        EXPECT_EQ(Pieces().GetHoldType(), held);
        EXPECT_TRUE(Pieces().IsHoldUsed());
        TearDown();
    }
}

TEST_F(PieceHold, APieceComesBackInTheOrientationItWentIn) {
    Start();
    Pieces().PutPiece(PieceI, MaskOf({2, 6, 10, 14}), 0, 10);
    Pieces().Hold();
    Pieces().ClearHoldUsed();
    Pieces().Hold();
    // Upright in well column 5, rows 0 to 3.
    EXPECT_EQ(BlocksOf(Pieces().GetMask()), (std::vector<int>{2, 6, 10, 14}));
    EXPECT_EQ(Pieces().GetColumn(), 3);
    EXPECT_EQ(Pieces().GetRow(), 0);
}

}  // namespace
