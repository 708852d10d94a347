// The canvas in a window of any size: the largest whole multiple that fits, centred; shrunk
// to fit, keeping its shape, in a window smaller than the canvas.
#include <gtest/gtest.h>

#include "platform/CanvasPlacement.h"

TEST(CanvasPlacement, LargestWholeMultipleCentred) {
    struct Row {
        const char* name;
        int windowWidth;
        int windowHeight;
        CanvasPlacement expected;  // x, y, width, height, scale
    };
    const Row rows[] = {
        {"its own size", 640, 480, {0, 0, 640, 480, 1}},
        {"a little larger", 700, 500, {30, 10, 640, 480, 1}},
        {"twice", 1280, 960, {0, 0, 1280, 960, 2}},
        {"just short of twice", 1279, 960, {319, 240, 640, 480, 1}},
        {"full HD screen", 1920, 1080, {320, 60, 1280, 960, 2}},
        {"4K screen", 3840, 2160, {640, 120, 2560, 1920, 4}},
        {"tall and narrow", 700, 2000, {30, 760, 640, 480, 1}},
        {"half size", 320, 240, {0, 0, 320, 240, 0}},
        {"too narrow", 400, 480, {0, 90, 400, 300, 0}},
        {"too low", 800, 300, {200, 0, 400, 300, 0}},
        {"no room at all", 0, 0, {0, 0, 0, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CanvasPlacement got = PlaceCanvas(row.windowWidth, row.windowHeight);
        EXPECT_EQ(got.x, row.expected.x);
        EXPECT_EQ(got.y, row.expected.y);
        EXPECT_EQ(got.width, row.expected.width);
        EXPECT_EQ(got.height, row.expected.height);
        EXPECT_EQ(got.scale, row.expected.scale);
    }
}
