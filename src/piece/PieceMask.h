// A piece as a 4 x 4 square of cells, row by row from the top; 1 is a block.
#pragma once

#include <array>
#include <cstdint>

using PieceMask = std::array<std::uint8_t, 16>;

// Types 0 to 6: I, O, S, Z, J, L, T. NoPiece marks an empty bag slot.
using PieceType = int;
constexpr PieceType NoPiece = 7;
constexpr int PieceTypeCount = 7;
