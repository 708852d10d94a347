// Key scripts and board set-ups that lead the game to each screen.
#include "ScreenRig.h"

#include <climits>
#include <stdexcept>

#include "app/GameObjects.h"
#include "app/LoadState.h"
#include "platform/headless/HeadlessKit.h"
#include "replay/KeyScript.h"

// Fills the board the way a busy game would look; the friend of BlockField for benchmarks.
struct BlockFieldFixture {
    // Every row below the danger line full but for one hole, so nothing clears.
    static void FillWell(BlockField& field, Color color) {
        for (int row = GameOverRow + 1; row < GridRows; ++row) {
            for (int column = 0; column < field.columns; ++column) {
                const bool hole = column == row % field.columns;
                field.cells[CellIndex(row, column)] = hole ? 0 : 1;
                field.cellColors[CellIndex(row, column)] = color;
            }
        }
    }
    // A four-row clear in progress, drawn from a snapshot of a full well.
    static void StartFlash(BlockField& field, Color color) {
        FillWell(field, color);
        field.flashCells = field.cells;
        field.flashColors = field.cellColors;
        field.fullRows = {71, 70, 69, 68};
    }
};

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
    if (screen == Screen::PlayFullWellGhostGrid) BlockFieldFixture::FillWell(field, 0xFF8000);
    if (screen == Screen::Flash || screen == Screen::PauseOverFlash) {
        BlockFieldFixture::StartFlash(field, 0x00FFFF);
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
