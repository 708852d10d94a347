// The game's icon: a "V" of wireframe cubes, drawn by the game's own text on its canvas.
#pragma once

#include "kits/headless/PngFile.h"

// The icon as a square picture `size` pixels wide, the "V" as large as fits with a margin.
// Sizes above 256 must be even: they are drawn at half the size and doubled.
RgbImage DrawIcon(int size);
