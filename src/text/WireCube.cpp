// The wireframe cube: two outlined squares and the four edges that join them.
#include "text/WireCube.h"

void DrawWireCube(int x, int y, int edge, Color color) {
    constexpr int Thickness = 1;
    const int shift = edge / 2;
    const int backX = x + shift;
    const int backY = y - shift;
    // The extra pixel makes each outline reach the far edge where the joining lines meet it,
    // so neighbouring cubes share their edges.
    DrawRect(x, y, x + edge + 1, y + edge + 1, color, Outline);
    DrawRect(backX, backY, backX + edge + 1, backY + edge + 1, color, Outline);
    DrawSegment(x, y, backX, backY, color, Thickness);
    DrawSegment(x + edge, y + edge, backX + edge, backY + edge, color, Thickness);
    DrawSegment(x, y + edge, backX, backY + edge, color, Thickness);
    DrawSegment(x + edge, y, backX + edge, backY, color, Thickness);
}
