// The game's icon: a "V" of wireframe cubes, drawn by the game's own text on its canvas.
#pragma once

#include "platform/headless/PngFile.h"

// The icon as a square picture `size` pixels wide, the "V" as large as fits with a margin.
RgbImage DrawIcon(int size);
