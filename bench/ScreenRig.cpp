// Key scripts and board set-ups that lead the game to each screen.
#include "bench/ScreenRig.h"

#include <climits>
#include <stdexcept>

#include "app/spine/GameObjects.h"
#include "app/spine/LoadState.h"
#include "kits/headless/HeadlessKit.h"
#include "menu/OptionMenu.h"
#include "replay-format/KeyScript.h"

namespace {

// Scripts that end on the wanted scene with no key down.
const char* KeysFor(Screen screen) {
    switch (screen) {
        case Screen::Title:
            return "0\n";
        case Screen::Option:
            return "0 Down\n1\n2 Enter\n3\n";
        case Screen::PlayFullWellGhostGrid:
            // Option, GHOST on, GRID on, exit; back on the title, up to Game Start, Enter.
            return "0 Down\n1\n2 Enter\n3\n4 Down\n5\n6 Left\n7\n8 Down\n9\n10 Left\n11\n"
                   "12 Down\n13\n14 Enter\n15\n16 Up\n17\n18 Enter\n19\n";
        default:
            return "0 Enter\n1\n";
    }
}

constexpr int SetUpFrames = 24;

// The well filled the way a busy game looks, through the game's own locking: every row below
// the danger line full but for one hole, so nothing clears. The bottom four rows have their
// hole in column 0.
void FillWell(BlockField& field) {
    const WellGeometry& well = GetOptionMenu()->GetWell();
    const int firstRowBelowDangerLine = GameOverRow + 1 - (GridRows - well.rows);
    PieceMask block{};
    block[MaskCell(0, 0)] = 1;
    for (int row = firstRowBelowDangerLine; row < well.rows; ++row) {
        const int hole = row >= well.rows - 4 ? 0 : row % well.columns;
        for (int column = 0; column < well.columns; ++column) {
            if (column != hole) field.LockPiece(block, column, row);
        }
    }
}

// A four-row clear just locked: an upright I fills the holes of the bottom four rows.
void ClearBottomRows(BlockField& field) {
    const WellGeometry& well = GetOptionMenu()->GetWell();
    PieceMask upright{};
    for (int i = 0; i < MaskSide; ++i) upright[MaskCell(i, 0)] = 1;
    field.LockPiece(upright, 0, well.rows - MaskSide);
}

}  // namespace

ScreenRig::ScreenRig(Screen screen) {
    HeadlessSetup setup;
    setup.frames = INT_MAX;
    setup.seed = 1;
    KeyScriptError error;
    if (!ParseKeyScript(KeysFor(screen), setup.keyChanges, error)) {
        throw std::logic_error("bad benchmark key script: " + error.message);
    }
    SetUpHeadless(std::move(setup));
    RestoreLoadState();
    if (InitKit() != 0) throw std::runtime_error("the headless kit did not start");
    CreateGameObjects();
    for (int frame = 0; frame < SetUpFrames; ++frame) loop.RunFrame();
    BlockField& field = *GetBlockField();
    if (screen == Screen::PlayFullWellGhostGrid) FillWell(field);
    if (screen == Screen::Flash || screen == Screen::PauseOverFlash) {
        FillWell(field);
        ClearBottomRows(field);
        flashing = true;
        paused = screen == Screen::PauseOverFlash;
    }
    savedField = field;
    savedPieces = *GetPieceControl();
    savedFlashing = flashing;
    savedPaused = paused;
    savedFlashAlpha = flashAlpha;
}

ScreenRig::~ScreenRig() {
    DestroyGameObjects();
    EndKit();
}

void ScreenRig::RunFrame() { loop.RunFrame(); }

void ScreenRig::Restore() {
    *GetBlockField() = *savedField;
    *GetPieceControl() = *savedPieces;
    flashing = savedFlashing;
    paused = savedPaused;
    flashAlpha = savedFlashAlpha;
}
