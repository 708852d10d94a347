// The well's geometry and the three player switches.
#pragma once

#include <cstdint>

// Where the well sits on the screen and how many cells it holds: the one source every object
// that draws or moves blocks copies when it is made.
struct WellGeometry {
    std::int32_t cellSize = 20;
    std::int32_t left = 100;    // x of the well's left edge
    std::int32_t bottom = 480;  // y just below the well's bottom row
    std::int32_t columns = 10;
    std::int32_t rows = 24;

    // The top-left pixel of the cell in well column `column` and visible row `row` (0 on top).
    constexpr int CellX(int column) const { return left + column * cellSize; }
    constexpr int CellY(int row) const { return bottom - (rows - row) * cellSize; }
};

struct GameSettings {
    WellGeometry well;
    bool sound = true;
    bool ghost = false;
    bool grid = false;
};
