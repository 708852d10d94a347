// The block every piece and the well are drawn from.
#include "piece/BlockDrawing.h"

#include "app/Palette.h"

void DrawBlock(int x, int y, int cellSize, Color color) {
    DrawRect(x, y, x + cellSize - 1, y + cellSize - 1, color, Filled);
    DrawRect(x, y, x + cellSize - 1, y + cellSize - 1, ColorBlack(), Outline);
}
