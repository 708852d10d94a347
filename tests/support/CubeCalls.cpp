// Cube corners from kit calls.
#include "support/CubeCalls.h"

#include <gtest/gtest.h>

namespace {
// Cuts a call log into groups of six, checks each group's operations and takes the cube's corner
// from the first rectangle.
constexpr std::size_t CallsPerCube = 6;
}

std::vector<Corner> CubeCorners(const KitCallLog& log) {
    EXPECT_EQ(log.size() % CallsPerCube, 0u) << "calls that do not make whole cubes";
    std::vector<Corner> corners;
    // Leftover calls are reported above but not read: 13 calls still give two corners.
    for (std::size_t first = 0; first + CallsPerCube <= log.size(); first += CallsPerCube) {
        for (std::size_t i = 0; i < CallsPerCube; ++i) {
            const char* expected = i < 2 ? "DrawRect" : "DrawSegment";
            EXPECT_EQ(log[first + i].operation, expected) << "call " << first + i;
        }
        const KitCall& front = log[first];
        corners.emplace_back(static_cast<int>(front.args[0]), static_cast<int>(front.args[1]));
    }
    return corners;
}
