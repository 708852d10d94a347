// The game objects as start-up leaves them, on the headless kit, with access to the board,
// the score and the level for setting up and checking play situations.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "kits/headless/HeadlessKit.h"
#include "piece/PieceMask.h"
#include "platform/KitCallLog.h"
#include "play/BlockField.h"
#include "support/ClearSoundDir.h"

// Board rows as text: '.' an empty cell, '#' a block (byte 1), a digit that byte.
using BoardText = std::vector<std::string>;

struct BlockFieldFixture : ::testing::Test {
    void SetUp() override;
    void TearDown() override;
    // Starts the game objects again on a headless kit set up this way.
    void Restart(HeadlessSetup setup);

    // One pass of the frame loop in the play scene; true when the play step ends the game.
    bool PlayFrame() const;

    BlockField& Field() const { return *GetBlockField(); }

    // Fills the bottom rows of the well; the last string is the bottom row (grid row 71).
    void SetBottomRows(const BoardText& text) const;
    // The same with coloured blocks: a piece letter (I O S Z J L T) is a block in that piece's
    // colour, '.' an empty cell.
    void SetBottomRowsOfPieces(const BoardText& text) const;
    // The bottom `count` rows of the well, top first, from the live grid or the snapshot.
    BoardText BottomRows(int count) const;
    BoardText SnapshotBottomRows(int count) const;
    // Rows of the well counted from its top, for rows above the danger line.
    void SetVisibleRow(int visibleRow, const std::string& text) const;
    std::string VisibleRow(int visibleRow) const;
    // Blocks anywhere in the grid outside the well's columns and visible rows.
    int BlocksOutsideWell() const;

    void SetProgress(int score, int level, int fallInterval) const;
    std::array<int, 4> FullRows() const { return Field().fullRows; }

    // A piece mask from four rows of four characters.
    static PieceMask Mask(const std::array<const char*, 4>& rows);

    // The kit calls of one DrawPlayScreen.
    KitCallLog DrawOnce(bool flashFrame, bool flashPaused) const;

    std::optional<ClearSoundDir> soundDir;
};
