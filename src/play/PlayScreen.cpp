// The play screen of one frame, drawn back to front. In a frame nobody sees only the clear
// flash runs: its fade and its sound are the game's, not the picture's.
#include "app/Palette.h"
#include "menu/OptionMenu.h"
#include "piece/BlockDrawing.h"
#include "piece/PieceControl.h"
#include "platform/Kit.h"
#include "play/BlockField.h"
#include "play/LevelColors.h"
#include "play/PlayScreenText.h"
#include "text/CubeText.h"

bool BlockField::DrawPlayScreen(bool flashFrame, bool flashPaused) {
    if (FrameIsSeen()) DrawAroundBoard();
    if (!flashFrame) {
        DrawBoard();
    } else if (DrawFlashBoard(flashPaused)) {
        return true;
    }
    // Only a paused flash frame holds the sound back; normal frames pass false and leave it.
    if (!soundHold) soundHold = flashPaused;
    return false;
}

void BlockField::DrawAroundBoard() const {
    const Color textColor = levelColors[TextColorSlot(fallInterval)];
    DrawRect(0, 0, ScreenWidth, ScreenHeight, ColorWhite(), Filled);
    DrawLetters(textColor);
    DrawPreviewBoxes(textColor);
    DrawCubeBorder(textColor);
    DrawScoreAndLevel(textColor);
    DrawWell();
    DrawDangerLine();
    if (GetOptionMenu()->IsGridOn()) DrawGridLines();
    // In a flash frame this is already the piece after the locked one, held where it came in.
    GetPieceControl()->DrawPiece();
}

PlayScreenLayout BlockField::Layout() const { return MakePlayScreenLayout(well); }

void BlockField::DrawLetters(Color textColor) const {
    constexpr char Title[] = "VORBLEX";
    constexpr int TopPixels = 30;
    constexpr int StridePixels = 60;
    constexpr int Spacing = 1;
    const int size = Layout().letterSize;
    for (int i = 0; Title[i] != '\0'; ++i) {
        const char letter[] = {Title[i], '\0'};
        CubeText::DrawString(well.left / 2 - size / 2, TopPixels + StridePixels * i, letter,
                             textColor, size, Spacing);
    }
}

namespace {

// A caption centred over a 4 x 4 piece box.
void DrawBoxCaption(const char* caption, int centre, Color textColor) {
    constexpr int CaptionY = 50;
    constexpr int Size = 16;
    constexpr int Spacing = 3;
    const int width = CubeText::MeasureString(caption, Size, Spacing);
    CubeText::DrawString(centre - width / 2, CaptionY, caption, textColor, Size, Spacing);
}

// A line centred a little right of the panel's centre.
void DrawPanelLine(const TextBuffer& text, int panelCentre, int y, Color textColor) {
    constexpr int Size = 20;
    constexpr int Spacing = 2;
    constexpr int NudgeRightPixels = 10;
    const int width = CubeText::MeasureString(text.data(), Size, Spacing);
    CubeText::DrawString(panelCentre - width / 2 + NudgeRightPixels, y, text.data(), textColor,
                         Size, Spacing);
}

}  // namespace

void BlockField::DrawPreviewBoxes(Color textColor) const {
    constexpr int BoxTop = 100;
    const PlayScreenLayout layout = Layout();
    const int boxHalfWidth = well.cellSize * MaskSide / 2;
    const PieceControl& pieces = *GetPieceControl();
    DrawBoxCaption("NEXT", layout.nextCentre, textColor);
    pieces.DrawNext(layout.nextCentre - boxHalfWidth, BoxTop);
    DrawBoxCaption("HOLD", layout.holdCentre, textColor);
    pieces.DrawHold(layout.holdCentre - boxHalfWidth, BoxTop);
}

// A ring of cubes around the panel right of the well.
void BlockField::DrawCubeBorder(Color textColor) const {
    constexpr int GapPixels = 5;
    constexpr int CubePixels = 16;
    CubeText::DrawCubeFrame(Layout().wellRight + GapPixels, 0, ScreenWidth, ScreenHeight, textColor,
                            CubePixels, CubeFrameRingOnly);
}

void BlockField::DrawScoreAndLevel(Color textColor) const {
    constexpr int ScoreY = 300;
    constexpr int LevelY = 380;
    TextBuffer text{};
    FormatScoreLine(text, score);
    DrawPanelLine(text, Layout().panelCentre, ScoreY, textColor);
    FormatLevelLine(text, level);
    DrawPanelLine(text, Layout().panelCentre, LevelY, textColor);
}

// The well darkens the background; its corners are given bottom-left first.
void BlockField::DrawWell() const {
    constexpr int WellAlpha = 150;
    const PlayScreenLayout layout = Layout();
    SetBlendAlpha(BlendOn, WellAlpha);
    DrawRect(well.left, well.bottom, layout.wellRight, well.bottom - layout.wellHeight,
             ColorBlack(), Filled);
    SetBlendAlpha(BlendOff, 0);
}

// A red band on the boundary between the rows that collapse and the rows above them.
void BlockField::DrawDangerLine() const {
    constexpr int RowsBelowLine = GridRows - GameOverRow - 1;
    const int boundaryY = well.bottom - RowsBelowLine * well.cellSize;
    DrawRect(well.left, boundaryY - 2, Layout().wellRight, boundaryY + 1, ColorRed(), Filled);
}

// Vertical lines on the right-hand pixel column of each well column, horizontal lines on
// the top pixel row of each well row.
void BlockField::DrawGridLines() const {
    constexpr int Thickness = 1;
    for (int i = 0; i < well.columns; ++i) {
        const int x = well.left + (i + 1) * well.cellSize - 1;
        DrawSegment(x, well.bottom + 1, x, well.bottom - well.rows * well.cellSize + 1,
                    ColorBlack(), Thickness);
    }
    for (int j = 0; j < well.rows; ++j) {
        const int y = well.bottom - (j + 1) * well.cellSize;
        DrawSegment(well.left, y, well.left + well.columns * well.cellSize, y, ColorBlack(),
                    Thickness);
    }
}

void BlockField::DrawBoard() const {
    if (!FrameIsSeen()) return;
    if (GetOptionMenu()->IsGhostOn()) GetPieceControl()->DrawGhost(cells);
    for (int g = GridRows - 1; g >= TopVisibleGridRow(); --g) {
        DrawFilledCells(g, cells, cellColors);
    }
}

// Only a cell holding exactly 1 is drawn.
void BlockField::DrawFilledCells(int gridRow, const BoardCells& from,
                                 const BoardColors& colors) const {
    if (!FrameIsSeen()) return;
    for (int c = 0; c < well.columns; ++c) {
        const int index = CellIndex(gridRow, c);
        if (from[index] == 1) DrawCell(gridRow, c, colors[index]);
    }
}

void BlockField::DrawCell(int gridRow, int column, Color color) const {
    DrawBlock(well.CellX(column), well.CellY(gridRow - TopVisibleGridRow()), well.cellSize, color);
}
