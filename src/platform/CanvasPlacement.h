// Where the 640 x 480 canvas sits in a window of any size.
#pragma once

#include "platform/Kit.h"

struct CanvasPlacement {
    int x = 0;
    int y = 0;
    int width = ScreenWidth;
    int height = ScreenHeight;
    // How many window pixels each canvas pixel covers along a side; 0 when the canvas is
    // shrunk to fit, which no whole number describes.
    int scale = 1;
};

// The largest whole multiple of the canvas that fits, centred, so that every canvas pixel is
// a solid square and nothing is blurred. A window too small for the canvas shows it shrunk to
// fit instead, keeping its 4:3 shape.
constexpr CanvasPlacement PlaceCanvas(int windowWidth, int windowHeight) {
    CanvasPlacement placement;
    const int wholeScale = windowWidth / ScreenWidth < windowHeight / ScreenHeight
                               ? windowWidth / ScreenWidth
                               : windowHeight / ScreenHeight;
    if (wholeScale >= 1) {
        placement.scale = wholeScale;
        placement.width = ScreenWidth * wholeScale;
        placement.height = ScreenHeight * wholeScale;
    } else {
        const bool widthBound = static_cast<long long>(windowWidth) * ScreenHeight <=
                                static_cast<long long>(windowHeight) * ScreenWidth;
        placement.scale = 0;
        placement.width = widthBound ? windowWidth : windowHeight * ScreenWidth / ScreenHeight;
        placement.height = widthBound ? windowWidth * ScreenHeight / ScreenWidth : windowHeight;
    }
    placement.x = (windowWidth - placement.width) / 2;
    placement.y = (windowHeight - placement.height) / 2;
    return placement;
}
