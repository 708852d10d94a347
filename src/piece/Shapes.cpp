// The seven tetrominoes as they come out of the bag, and the colour of each.
#include <array>

#include "app/Palette.h"
#include "piece/PieceControl.h"

namespace {

constexpr int BlocksPerPiece = 4;

// Mask bytes holding the blocks of each type in its starting orientation, row by row.
constexpr std::array<std::array<int, BlocksPerPiece>, PieceTypeCount> ShapeBlocks{{
    {4, 5, 6, 7},    // I  . . . . / X X X X
    {5, 6, 9, 10},   // O  . X X . / . X X .
    {6, 7, 9, 10},   // S  . . X X / . X X .
    {5, 6, 10, 11},  // Z  . X X . / . . X X
    {1, 5, 6, 7},    // J  . X . . / . X X X
    {3, 5, 6, 7},    // L  . . . X / . X X X
    {2, 5, 6, 7},    // T  . . X . / . X X X
}};
static_assert(ShapeBlocks.size() == PieceTypeCount);

using ColorSlot = Color (*)();
constexpr std::array<ColorSlot, PieceTypeCount> TypeColorSlots{
    ColorCyan, ColorYellow, ColorGreen, ColorRed, ColorBlue, ColorOrange, ColorMagenta,
};
static_assert(TypeColorSlots.size() == PieceTypeCount);

}  // namespace

void PieceControl::BuildShape(PieceType type, PieceMask& mask) {
    if (type < 0 || type >= PieceTypeCount) return;
    for (int block : ShapeBlocks[type]) mask[block] = 1;
}

void PieceControl::FillTypeColors() {
    for (int type = 0; type < PieceTypeCount; ++type) typeColors[type] = TypeColorSlots[type]();
}

Color PieceControl::GetColor() const { return typeColors[currentType]; }
