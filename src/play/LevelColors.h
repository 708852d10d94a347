// The play screen's text colours, which change as the fall interval shortens.
#pragma once

#include <array>

#include "platform/Kit.h"

using LevelColorTable = std::array<Color, 6>;

// Blue, magenta, green, cyan, orange and red, from the palette.
LevelColorTable MakeLevelColors();

// The slot of the text colour for a fall interval of 1 to 30 frames.
int TextColorSlot(int fallInterval);
