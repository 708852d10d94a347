// The window's first multiple of the canvas, one row per monitor a player might have.
#include <gtest/gtest.h>

#include "kits/win32/WindowScale.h"

// Feeds ChooseWindowScale a monitor's dots per inch, its work area and the window frame, and
// checks the multiple of the 640 by 480 canvas it picks. The dots per inch over 96 give the wished
// multiple, which drops until canvas and frame fit.
TEST(WindowScale, NearestWholeMultipleThatFitsTheWorkArea) {
    struct Row {
        const char* name;
        int dotsPerInch;
        int workWidth;
        int workHeight;
        // Added once to the scaled canvas: twice with {32, 77} needs 1280 + 32 by 960 + 77.
        WindowFrameSize frame;
        // At least 1, even on the 600 by 400 screen. At 336 dots the wish is 3.5, taken as 4; 4 *
        // 480 + 135 = 2055 exceeds 2020, so 3 remains.
        int scale;
    };
    // Frames about as Windows draws them at each scale.
    const Row rows[] = {
        {"1080p at 100 %", 96, 1920, 1040, {16, 39}, 1},
        {"1080p at 125 %", 120, 1920, 1030, {20, 48}, 1},
        {"1080p at 150 %", 144, 1920, 1080, {24, 58}, 2},
        {"1080p at 175 %", 168, 1920, 1080, {28, 67}, 2},
        {"1080p at 200 %", 192, 1920, 1080, {32, 77}, 2},
        {"1080p at 200 % above a taskbar: twice leaves no room for the title bar",
         192,
         1920,
         1000,
         {32, 77},
         1},
        {"1080p at 300 %: neither three times nor twice fits", 288, 1920, 960, {48, 116}, 1},
        {"4K at 300 %", 288, 3840, 2040, {48, 116}, 3},
        {"4K at 350 %: four times is too tall", 336, 3840, 2020, {56, 135}, 3},
        {"1440p at 200 %", 192, 2560, 1360, {32, 77}, 2},
        {"a laptop at 200 % whose taskbar leaves no room for twice", 192, 1366, 980, {32, 77}, 1},
        {"a screen smaller than the canvas", 96, 600, 400, {16, 39}, 1},
        {"a monitor below 100 %", 72, 1920, 1080, {16, 39}, 1},
        {"just enough width for twice", 192, 1280 + 32, 2000, {32, 77}, 2},
        {"one pixel short of the width for twice", 192, 1280 + 31, 2000, {32, 77}, 1},
        {"just enough height for twice", 192, 2000, 960 + 77, {32, 77}, 2},
        {"one pixel short of the height for twice", 192, 2000, 960 + 76, {32, 77}, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ChooseWindowScale(row.dotsPerInch, row.workWidth, row.workHeight, row.frame),
                  row.scale);
    }
}
