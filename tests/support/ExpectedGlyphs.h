// The pixels each glyph should light, as the game's design lists them.
#pragma once

#include <vector>

#include "support/CubeCalls.h"

// The cube corners of glyph `code` drawn with its cell at (x, y), in drawing order: row by
// row from the top, left to right within a row. Unlisted codes give none.
std::vector<Corner> ExpectedGlyphCorners(int code, int x, int y, int cubeSize);
