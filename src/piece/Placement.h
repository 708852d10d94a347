// Placement tests of a mask over the board grid, in well coordinates.
#pragma once

#include "piece/PieceMask.h"
#include "piece/BoardGrid.h"

// No block of the mask lands on a filled cell of the well; rows below the floor are not read.
bool FitsAt(const BoardCells& grid, const PieceMask& mask, int column, int row);
// Every block of the mask lies inside the walls and above the floor, and it fits there.
bool Placeable(const BoardCells& grid, const PieceMask& mask, int column, int row);
