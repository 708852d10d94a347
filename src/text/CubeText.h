// Text drawn from the built-in glyph bitmap, every lit glyph pixel a small wireframe cube.
// It holds no state: the operations work before the instance exists.
#pragma once

#include "platform/Kit.h"

class CubeText {
public:
    static void DrawString(int x, int y, const char* text, Color color, int size, int spacing);
    static int MeasureString(const char* text, int size, int spacing);
    static int CenterX(int left, int right, const char* text, int size, int spacing);
    static void DrawCubeFrame(int x1, int y1, int x2, int y2, Color color, int cell, bool all);
};

void CreateCubeText();
void DestroyCubeText();
CubeText* GetCubeText();
