// The well's geometry and the three player switches.
#pragma once

#include <cstdint>

struct GameSettings {
    std::int32_t cellSize = 20;
    std::int32_t boardLeft = 100;
    std::int32_t boardBottom = 480;
    std::int32_t columns = 10;
    std::int32_t rows = 24;
    bool sound = true;
    bool ghost = false;
    bool grid = false;
};
