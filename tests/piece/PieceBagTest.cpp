// The seven-piece bag: which type each random index picks, and sevens that hold every type.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/PieceFixture.h"

namespace {

// Checks the order in which piece types are drawn, first with scripted random values and then with
// seeded ones. Starting the fixture makes two draws, the current piece and the preview; each
// NextPiece after that moves the preview into play and draws one new preview. The type sequence
// can therefore be followed through GetNextType alone. This helper drops the NoPiece slots so that
// a bag can be compared by the types left in it.
std::vector<int> BagContents(const PieceControl& pieces) {
    std::vector<int> types;
    for (int type : pieces.GetBag()) {
        if (type != NoPiece) types.push_back(type);
    }
    return types;
}

class PieceBag : public PieceFixture {};

TEST_F(PieceBag, ScriptedIndicesPickTheRemainingTypesInIncreasingOrder) {
    // Each value is taken modulo the number of types left, so it is the index drawn.
    Start("", {2, 0, 4, 1, 1, 0, 0, 6});
    struct Draw {
        const char* when;
        PieceType current, next;
        std::vector<int> bag;
    };
    // In each row after the first, current is the next of the row before. Index 2 of I O S Z J L T
    // picks S, 0 then picks I, and 4 of the remaining O Z J L T picks T. After the seventh draw
    // the bag stays empty until another draw needs it.
    const std::vector<Draw> draws{
        {"after construction", PieceS, PieceI, {PieceO, PieceZ, PieceJ, PieceL, PieceT}},
        {"third draw", PieceI, PieceT, {PieceO, PieceZ, PieceJ, PieceL}},
        {"fourth draw", PieceT, PieceZ, {PieceO, PieceJ, PieceL}},
        {"fifth draw", PieceZ, PieceJ, {PieceO, PieceL}},
        {"sixth draw", PieceJ, PieceO, {PieceL}},
        {"seventh draw empties the bag", PieceO, PieceL, {}},
        {"eighth draw refills it first",
         PieceL,
         PieceT,
         {PieceI, PieceO, PieceS, PieceZ, PieceJ, PieceL}},
    };
    for (std::size_t i = 0; i < draws.size(); ++i) {
        SCOPED_TRACE(draws[i].when);
        if (i > 0) Pieces().NextPiece();
        EXPECT_EQ(Pieces().GetType(), draws[i].current);
        EXPECT_EQ(Pieces().GetNextType(), draws[i].next);
        EXPECT_EQ(BagContents(Pieces()), draws[i].bag);
        // Together with the comparison above, this shows that the remaining types fill the front
        // slots without gaps.
        for (std::size_t k = draws[i].bag.size(); k < PieceTypeCount; ++k) {
            EXPECT_EQ(Pieces().GetBag()[k], NoPiece) << "slot " << k;
        }
    }
}

TEST_F(PieceBag, EverySevenDrawsHoldEachTypeOnce) {
    constexpr int Sevens = 6;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Start("", {}, seed);
        std::vector<PieceType> draws{Pieces().GetType(), Pieces().GetNextType()};
        // Two draws come from Start and 40 from NextPiece, 42 in all, which makes six groups lined
        // up with the bag refills.
        while (draws.size() < Sevens * PieceTypeCount) {
            Pieces().NextPiece();
            draws.push_back(Pieces().GetNextType());
            EXPECT_EQ(BlocksOf(Pieces().GetNextMask()), BlocksOf(ShapeOf(draws.back())));
        }
        for (int group = 0; group < Sevens; ++group) {
            std::vector<PieceType> seven(draws.begin() + group * PieceTypeCount,
                                         draws.begin() + (group + 1) * PieceTypeCount);
            // Sorting removes the draw order, so a duplicate or a missing type in a group breaks
            // the match.
            std::sort(seven.begin(), seven.end());
            EXPECT_EQ(seven, (std::vector<PieceType>{PieceI, PieceO, PieceS, PieceZ, PieceJ, PieceL,
                                                     PieceT}))
                << "group " << group;
        }
        // Ends this seed's round before the next Start; googletest calls TearDown once more after
        // the body.
        TearDown();
    }
}

TEST_F(PieceBag, NewPiecesEnterAtColumnThreeRowZeroAsTheyWereBuilt) {
    Start("", {3, 3, 3});
    // The outgoing piece is turned and far from the entry point, so any position or mask left over
    // from it would be noticed.
    Pieces().PutPiece(PieceT, MaskOf({2, 6, 7, 10}), 7, 15);
    Pieces().NextPiece();
    EXPECT_EQ(Pieces().GetColumn(), 3);
    EXPECT_EQ(Pieces().GetRow(), 0);
    EXPECT_EQ(BlocksOf(Pieces().GetMask()), BlocksOf(ShapeOf(Pieces().GetType())));
}

}  // namespace
