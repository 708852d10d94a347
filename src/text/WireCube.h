// One wireframe cube, the brick every glyph pixel and border cell is built from.
#pragma once

#include "platform/Kit.h"

// A cube of edge `edge` with its front square's top-left corner at (x, y); the back square
// sits half an edge to the right and up.
void DrawWireCube(int x, int y, int edge, Color color);
