// The whole multiple of the canvas the window opens at on a monitor of a given scale. Plain
// arithmetic without windows.h, so the rule is tested on any machine.
#pragma once

#include "platform/Kit.h"

// What Windows reports for a monitor at 100 %.
constexpr int UnscaledDotsPerInch = 96;

// What the window's border and title bar add around the client area, in the monitor's pixels.
struct WindowFrameSize {
    int width = 0;
    int height = 0;
};

// The whole number nearest the monitor's scale (halves round up, so 150 % gives 2), lowered
// until the window, frame included, fits the work area. A fractional multiple would make
// canvas pixels uneven, so the rule never picks one; and never less than 1, since a smaller
// window would only shrink the picture.
constexpr int ChooseWindowScale(int dotsPerInch, int workWidth, int workHeight,
                                WindowFrameSize frame) {
    int scale = (dotsPerInch + UnscaledDotsPerInch / 2) / UnscaledDotsPerInch;
    while (scale > 1 && (ScreenWidth * scale + frame.width > workWidth ||
                         ScreenHeight * scale + frame.height > workHeight)) {
        --scale;
    }
    return scale > 1 ? scale : 1;
}
