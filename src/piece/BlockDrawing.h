// One block as the game draws it everywhere: in the falling piece, the preview, the hold box,
// the ghost and the well.
#pragma once

#include "platform/Kit.h"

// A filled square with a black outline on the same corners; the kit leaves out the far
// corner, so a one-pixel seam shows between neighbouring blocks.
void DrawBlock(int x, int y, int cellSize, Color color);
