// Set-up and board access for tests of the game in play.
#include "support/BlockFieldFixture.h"

#include "app/FrameRate.h"
#include "app/spine/GameObjects.h"
#include "app/InputState.h"
#include "app/spine/LoadState.h"
#include "app/Palette.h"

namespace {

// Puts the game objects on a headless kit and lets tests write and read the board as text. The
// well is the bottom 24 rows and first 10 columns of a larger grid, so the helpers turn their row
// numbers into grid rows before touching cells. Restart builds everything in a fixed order and
// TearDown undoes it; the board helpers work on the live field in between.
constexpr int WellRows = 24;
constexpr int WellColumns = 10;
// With the bottom at grid row 71 this is 72 - 24 = 48.
constexpr int TopVisibleGridRow = GridRows - WellRows;

std::uint8_t CellByte(char symbol) {
    if (symbol == '#') return 1;
    if (symbol >= '0' && symbol <= '9') return static_cast<std::uint8_t>(symbol - '0');
    return 0;
}

// Nearly the reverse of CellByte: byte 1 reads back as '#', so a row set with the digit '1' does
// not compare equal to its own text.
char CellSymbol(std::uint8_t byte) {
    if (byte == 0) return '.';
    if (byte == 1) return '#';
    return static_cast<char>('0' + byte);
}

std::string RowText(const BoardCells& cells, int gridRow) {
    std::string text;
    for (int c = 0; c < WellColumns; ++c) text += CellSymbol(cells[CellIndex(gridRow, c)]);
    return text;
}

// The colour a piece letter stands for; black for any other symbol.
Color PieceLetterColor(char letter) {
    struct LetterColor {
        char letter;
        Color (*color)();
    };
    // The table holds functions, not colours, so it can be constexpr; a colour is made only for
    // the letter that matches.
    constexpr std::array<LetterColor, 7> Letters{{{'I', ColorCyan},
                                                  {'O', ColorYellow},
                                                  {'S', ColorGreen},
                                                  {'Z', ColorRed},
                                                  {'J', ColorBlue},
                                                  {'L', ColorOrange},
                                                  {'T', ColorMagenta}}};
    for (const LetterColor& entry : Letters) {
        if (entry.letter == letter) return entry.color();
    }
    return ColorBlack();
}

}  // namespace

void BlockFieldFixture::SetUp() { Restart({}); }

void BlockFieldFixture::Restart(HeadlessSetup setup) {
    DestroyGameObjects();
    // The old folder must go before the new one is made: its destructor restores the working
    // directory, which the new one records as the place to return to.
    soundDir.reset();
    soundDir.emplace();
    SetUpHeadless(std::move(setup));
    RestoreLoadState();
    CreateGameObjects();
}

bool BlockFieldFixture::PlayFrame() const {
    PumpWindowMessages();
    ClearBackBuffer();
    GetInputState()->Refresh();
    // The input is refreshed first so the step sees this frame's keys. The result is held back so
    // that the frame that ends the game is still timed and presented.
    const bool over = Field().PlayStep();
    GetFrameRate()->Wait();
    PresentFrame();
    return over;
}

void BlockFieldFixture::TearDown() {
    // A log declared in the test body is already destroyed here, so recording must stop before
    // anything else can make a kit call.
    RecordKitCalls(nullptr);
    DestroyGameObjects();
    soundDir.reset();
}

void BlockFieldFixture::SetBottomRows(const BoardText& text) const {
    const int first = GridRows - static_cast<int>(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Two rows of text start at grid row 70, which is visible row 22; SetVisibleRow adds the
        // 48 back.
        SetVisibleRow(first + static_cast<int>(i) - TopVisibleGridRow, text[i]);
    }
}

void BlockFieldFixture::SetBottomRowsOfPieces(const BoardText& text) const {
    const int first = GridRows - static_cast<int>(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        for (int c = 0; c < WellColumns; ++c) {
            const char symbol = text[i].at(c);
            const int at = CellIndex(first + static_cast<int>(i), c);
            // Unlike SetVisibleRow, this writes colours as well. Any symbol but '.' makes a block,
            // so '#' gives a black one.
            Field().cells[at] = symbol == '.' ? 0 : 1;
            Field().cellColors[at] = PieceLetterColor(symbol);
        }
    }
}

BoardText BlockFieldFixture::BottomRows(int count) const {
    BoardText text;
    for (int g = GridRows - count; g < GridRows; ++g) text.push_back(RowText(Field().cells, g));
    return text;
}

BoardText BlockFieldFixture::SnapshotBottomRows(int count) const {
    BoardText text;
    for (int g = GridRows - count; g < GridRows; ++g) {
        text.push_back(RowText(Field().flashCells, g));
    }
    return text;
}

void BlockFieldFixture::SetVisibleRow(int visibleRow, const std::string& text) const {
    const int gridRow = TopVisibleGridRow + visibleRow;
    for (int c = 0; c < WellColumns; ++c) {
        // at() throws on a row shorter than 10 characters; characters past the tenth are ignored.
        Field().cells[CellIndex(gridRow, c)] = CellByte(text.at(c));
    }
}

std::string BlockFieldFixture::VisibleRow(int visibleRow) const {
    return RowText(Field().cells, TopVisibleGridRow + visibleRow);
}

int BlockFieldFixture::BlocksOutsideWell() const {
    int blocks = 0;
    for (int g = 0; g < GridRows; ++g) {
        for (int c = 0; c < GridColumns; ++c) {
            const bool inWell = g >= TopVisibleGridRow && c < WellColumns;
            if (!inWell && Field().cells[CellIndex(g, c)] != 0) ++blocks;
        }
    }
    return blocks;
}

void BlockFieldFixture::SetProgress(int score, int level, int fallInterval) const {
    Field().score = score;
    Field().level = level;
    Field().fallInterval = fallInterval;
}

PieceMask BlockFieldFixture::Mask(const std::array<const char*, 4>& rows) {
    PieceMask mask{};
    for (int i = 0; i < MaskSide; ++i) {
        for (int j = 0; j < MaskSide; ++j) mask[MaskCell(i, j)] = rows[i][j] == '#' ? 1 : 0;
    }
    return mask;
}

KitCallLog BlockFieldFixture::DrawOnce(bool flashFrame, bool flashPaused) const {
    KitCallLog log;
    RecordKitCalls(&log);
    Field().DrawPlayScreen(flashFrame, flashPaused);
    // Recording stops before the local log is returned. It stays off afterwards, so a recording
    // the caller had running does not resume.
    RecordKitCalls(nullptr);
    return log;
}
