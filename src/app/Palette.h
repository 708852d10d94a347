// The nine colours of the game, made once the kit has opened the screen.
#pragma once

#include "platform/Kit.h"

void MakePalette();

Color ColorWhite();
Color ColorBlack();
Color ColorBlue();
Color ColorRed();
Color ColorGreen();
Color ColorCyan();
Color ColorMagenta();
Color ColorYellow();
Color ColorOrange();
