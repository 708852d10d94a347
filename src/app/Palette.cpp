// The palette table and its accessors.
#include "app/Palette.h"

#include <array>

namespace {

struct Rgb {
    int red, green, blue;
};

// One row per slot, in slot order: white, black, blue, red, green, cyan, magenta, yellow, orange.
constexpr std::array<Rgb, 9> PaletteTable{{
    {255, 255, 255},
    {0, 0, 0},
    {0, 0, 255},
    {255, 0, 0},
    {0, 255, 0},
    {0, 255, 255},
    {255, 0, 255},
    {255, 255, 0},
    {255, 128, 0},
}};
static_assert(PaletteTable.size() == 9);

std::array<Color, PaletteTable.size()> slots{};

}  // namespace

void MakePalette() {
    for (std::size_t i = 0; i < PaletteTable.size(); ++i) {
        slots[i] = MakeColor(PaletteTable[i].red, PaletteTable[i].green, PaletteTable[i].blue);
    }
}

Color ColorWhite() { return slots[0]; }
Color ColorBlack() { return slots[1]; }
Color ColorBlue() { return slots[2]; }
Color ColorRed() { return slots[3]; }
Color ColorGreen() { return slots[4]; }
Color ColorCyan() { return slots[5]; }
Color ColorMagenta() { return slots[6]; }
Color ColorYellow() { return slots[7]; }
Color ColorOrange() { return slots[8]; }
