// The board grid: a 72 x 30 byte field whose bottom-left corner is the well.
#pragma once

#include <array>
#include <cstdint>

constexpr int GridRows = 72;
constexpr int GridColumns = 30;
// The last row above the danger line: a block left on it ends the game.
constexpr int GameOverRow = 51;

using BoardCells = std::array<std::uint8_t, GridRows * GridColumns>;

constexpr int CellIndex(int gridRow, int gridColumn) { return gridRow * GridColumns + gridColumn; }
