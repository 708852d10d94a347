// Drawing, measuring and centring text in glyph cubes, and the ring of cubes used as a border.
#include "text/CubeText.h"

#include <cstdlib>

#include "app/SingleInstance.h"
#include "text/GlyphBitmap.h"
#include "text/PenAdvance.h"
#include "text/WireCube.h"

namespace {

void DrawGlyph(int pen, int y, unsigned char code, Color color, int cubeSize) {
    const GlyphRows& glyph = GlyphOf(code);
    for (int row = 0; row < GlyphRowCount; ++row) {
        for (int column = 0; column < GlyphColumns; ++column) {
            if (!IsGlyphPixelLit(glyph, row, column)) continue;
            DrawWireCube(pen + column * cubeSize, y + row * cubeSize, cubeSize, color);
        }
    }
}

// How many whole cells fit between two coordinates, in either order.
int CellsBetween(int from, int to, int cell) {
    const long long span = std::llabs(static_cast<long long>(to) - from);
    return static_cast<int>(span / cell);
}

}  // namespace

// Text changes nothing but pixels, so a frame nobody sees walks no pen.
void CubeText::DrawString(int x, int y, const char* text, Color color, int size, int spacing) {
    if (!FrameIsSeen()) return;
    const int cubeSize = CubeSizeFor(size);
    WalkPens(text, x, cubeSize, spacing,
             [&](int pen, unsigned char code) { DrawGlyph(pen, y, code, color, cubeSize); });
}

// The last glyph always counts as a full cell, whatever its lit columns.
int CubeText::MeasureString(const char* text, int size, int spacing) {
    const int cubeSize = CubeSizeFor(size);
    const int lastPen = WalkPens(text, 0, cubeSize, spacing, [](int, unsigned char) {});
    return lastPen + GlyphColumns * cubeSize;
}

int CubeText::CenterX(int left, int right, const char* text, int size, int spacing) {
    return left + (right - left) / 2 - MeasureString(text, size, spacing) / 2;
}

// The grid always grows right of and below (x1, y1); the far corner only gives the counts.
void CubeText::DrawCubeFrame(int x1, int y1, int x2, int y2, Color color, int cell,
                             bool everyCell) {
    if (cell < 1 || !FrameIsSeen()) return;
    const int columns = CellsBetween(x1, x2, cell);
    const int rows = CellsBetween(y1, y2, cell);
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            const bool onRing = i == 0 || j == 0 || i == rows - 1 || j == columns - 1;
            if (everyCell || onRing) DrawWireCube(x1 + cell * j, y1 + cell * i, cell, color);
        }
    }
}

void CreateCubeText() { SingleInstance<CubeText>::Create(); }
void DestroyCubeText() { SingleInstance<CubeText>::Destroy(); }
CubeText* GetCubeText() { return SingleInstance<CubeText>::Get(); }
