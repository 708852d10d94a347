// Text drawn from the built-in glyph bitmap, every lit glyph pixel a small wireframe cube.
// It holds no state: the operations work before the instance exists.
#pragma once

#include "platform/Kit.h"

// DrawCubeFrame's last argument: a cube in every cell of the area, or only in its outer ring.
constexpr bool CubeFrameEveryCell = true;
constexpr bool CubeFrameRingOnly = false;

class CubeText {
public:
    static void DrawString(int x, int y, const char* text, Color color, int size, int spacing);
    static int MeasureString(const char* text, int size, int spacing);
    static int CenterX(int left, int right, const char* text, int size, int spacing);
    static void DrawCubeFrame(int x1, int y1, int x2, int y2, Color color, int cell,
                              bool everyCell);
};

void CreateCubeText();
void DestroyCubeText();
CubeText* GetCubeText();
