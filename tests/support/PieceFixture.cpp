// The falling-piece fixture and its board and mask helpers.
#include "support/PieceFixture.h"

#include "app/FrameRate.h"
#include "app/InputState.h"
#include "app/spine/LoadState.h"
#include "app/Palette.h"
#include "menu/OptionMenu.h"
#include "platform/KitCallLog.h"
#include "support/HeadlessRun.h"

namespace {
constexpr int WellRows = 24;
constexpr int WellColumns = 10;
}  // namespace

// Rows count from the top of the well, not of the grid, so a test need only draw the rows it
// fills; the others stay 0. The range isn't checked: topWellRow plus the number of rows must stay
// within WellRows.
BoardCells Board(int topWellRow, std::initializer_list<std::string_view> wellRows) {
    BoardCells cells{};
    int wellRow = topWellRow;
    for (std::string_view line : wellRows) {
        EXPECT_EQ(line.size(), static_cast<std::size_t>(WellColumns)) << line;
        // A line of the wrong length fails the test but is still read: cells past column 9 are
        // dropped and missing ones stay empty.
        for (int c = 0; c < WellColumns && c < static_cast<int>(line.size()); ++c) {
            // The well is the bottom 24 rows of the grid, so well row 0 is grid row GridRows - 24
            // and well row 23 is the last grid row.
            if (line[c] == '#') cells[CellIndex(GridRows - WellRows + wellRow, c)] = 1;
        }
        ++wellRow;
    }
    return cells;
}

// Each number is an index into the mask and isn't checked, so it must be below the mask's size; a
// repeated one changes nothing.
PieceMask MaskOf(const std::vector<int>& blocks) {
    PieceMask mask{};
    for (int block : blocks) mask[block] = 1;
    return mask;
}

// Gives the indices in ascending order, so a list passed through MaskOf comes back sorted and
// without duplicates.
std::vector<int> BlocksOf(const PieceMask& mask) {
    std::vector<int> blocks;
    for (int i = 0; i < static_cast<int>(mask.size()); ++i) {
        if (mask[i] != 0) blocks.push_back(i);
    }
    return blocks;
}

PieceMask ShapeOf(PieceType type) {
    PieceMask mask{};
    PieceControl::BuildShape(type, mask);
    return mask;
}

std::string PressOneByOne(const std::vector<std::string>& keys) {
    std::string script;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Key i goes down in frame 2i, and the line with only a frame number releases it in frame
        // 2i + 1. Two keys A and B give the lines "0 A", "1", "2 B", "3", so the same key twice in
        // a row counts as two presses.
        script += std::to_string(2 * i) + " " + keys[i] + "\n" + std::to_string(2 * i + 1) + "\n";
    }
    return script;
}

void PieceFixture::Start(std::string_view keys, std::vector<std::uint64_t> randomValues,
                         std::uint64_t seed) {
    SetUpHeadless({.frames = 1'000'000,
                   .keyChanges = Keys(keys),
                   .seed = seed,
                   .randomValues = std::move(randomValues)});
    RestoreLoadState();
    MakePalette();
    CreateInputState();
    CreateFrameRate();
    CreateOptionMenu();
    CreatePieceControl();
}

void PieceFixture::TearDown() {
    // Recording stops first, so the destruction below isn't logged. A log that was a local of the
    // test body is already gone by now, and no later kit call may write to it.
    RecordKitCalls(nullptr);
    // The objects go in the reverse order of their creation in Start.
    DestroyPieceControl();
    DestroyOptionMenu();
    DestroyFrameRate();
    DestroyInputState();
}

void PieceFixture::AdvanceCounter(int frames) {
    // Only the counter moves: no messages are pumped and the input state isn't refreshed.
    for (int i = 0; i < frames; ++i) GetFrameRate()->Wait();
}

void PieceFixture::NextFrame() {
    // Messages are pumped before the refresh, so that Refresh comes after this frame's messages
    // have been handled.
    PumpWindowMessages();
    GetInputState()->Refresh();
}

void PieceFixture::EndFrame() { GetFrameRate()->Wait(); }

void PieceFixture::StepFrame(int fallInterval) {
    NextFrame();
    Pieces().Step(grid, fallInterval);
    EndFrame();
}

bool PieceFixture::PlayFrame(int fallInterval) {
    NextFrame();
    PieceControl& pieces = Pieces();
    bool locked = false;
    // This looks at where the previous frame's Step left the piece. WaitLanding comes second in
    // the condition, so it is called only in frames that begin with the piece landed.
    if (pieces.IsLanded(grid, pieces.GetMask(), pieces.GetColumn(), pieces.GetRow()) &&
        pieces.WaitLanding(LandingWaitFrames)) {
        locked = true;
        // The next piece replaces the locked one before Step, so it already takes this frame's
        // keys and fall. A test that wants the locked blocks in the grid must put them there
        // itself.
        pieces.NextPiece();
        pieces.ClearHoldUsed();
    }
    pieces.Step(grid, fallInterval);
    EndFrame();
    return locked;
}
