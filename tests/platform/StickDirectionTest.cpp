// A gamepad's stick gives one arrow at a time, taken past half way and let go below a third.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/StickDirection.h"

namespace {

using enum StickDirection;

struct StickPoint {
    int x;
    int y;
};

// The directions a stick passing through these points gives, one letter each: L R U D or ".".
std::string DirectionsAlong(const std::vector<StickPoint>& path) {
    StickDirection held = None;
    std::string given;
    for (const StickPoint point : path) {
        held = NextStickDirection(held, point.x, point.y);
        given += ".LRUD"[static_cast<int>(held)];
    }
    return given;
}

}  // namespace

TEST(StickDirection, TakesAndLetsGoWithHysteresis) {
    struct Row {
        const char* name;
        StickDirection held;
        int x;
        int y;
        StickDirection expected;
    };
    const Row rows[] = {
        {"centred", None, 0, 0, None},
        {"inside the dead zone", None, -15'999, 0, None},
        {"half way left", None, -16'000, 0, Left},
        {"full right", None, 32'767, 0, Right},
        {"full up", None, 0, -32'768, Up},
        {"full down", None, 0, 32'767, Down},
        {"held left, back to a third", Left, -10'000, 0, Left},
        {"held left, below a third", Left, -9'999, 0, None},
        {"held left, flicked right", Left, 20'000, 0, Right},
        {"held left, on the diagonal", Left, -23'000, -23'000, Left},
        {"held left, swung round to up", Left, -14'000, -23'000, Up},
        {"held left, nearly round to up", Left, -16'000, -23'000, Left},
        {"held up, on the diagonal", Up, -23'000, -23'000, Up},
        {"nothing held, diagonal leaning left", None, -23'001, -23'000, Left},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(NextStickDirection(row.held, row.x, row.y), row.expected);
    }
}

TEST(StickDirection, NoiseAtEitherMarkGivesOnePress) {
    // A worn stick resting near the half-way mark, then near the one-third mark on the way
    // back: each mark is crossed back and forth without the arrow going up and down.
    const std::vector<StickPoint> path = {
        {-15'000, 300}, {-16'500, -200}, {-15'200, 400}, {-16'100, 0}, {-15'900, -300},
        {-10'400, 200}, {-9'000, 0},     {-10'300, 100}, {-9'600, 0},  {-15'800, 0},
    };
    EXPECT_EQ(DirectionsAlong(path), ".LLLLL....");
}
