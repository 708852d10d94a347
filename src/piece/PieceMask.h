// A piece as a 4 x 4 square of cells, row by row from the top; 1 is a block.
#pragma once

#include <array>
#include <cstdint>

constexpr int MaskSide = 4;
using PieceMask = std::array<std::uint8_t, MaskSide * MaskSide>;

// The byte of the mask cell in that mask row and mask column.
constexpr int MaskCell(int maskRow, int maskColumn) { return maskRow * MaskSide + maskColumn; }

// The seven tetrominoes, numbered 0 to 6 in this order wherever a type is stored or shown.
// NoPiece marks an empty bag slot.
enum PieceType : int {
    PieceI = 0,
    PieceO = 1,
    PieceS = 2,
    PieceZ = 3,
    PieceJ = 4,
    PieceL = 5,
    PieceT = 6,
    NoPiece = 7,
};
constexpr int PieceTypeCount = 7;
