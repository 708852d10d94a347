// Draws the "V" the way the title art is drawn, blue cubes on white, at the largest cube edge
// that fits the icon, then cuts the square around it out of the canvas.
#include "tools/icon/IconPicture.h"

#include <algorithm>

#include "app/Palette.h"
#include "platform/Canvas.h"
#include "text/CubeText.h"

namespace {

struct Box {
    int left = Canvas::Width;
    int top = Canvas::Height;
    int right = 0;  // one past the last column
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

// Far enough from the edges for the cubes' back faces, which reach up and to the right.
constexpr int DrawAtX = 40;
constexpr int DrawAtY = 60;
// An eighth of the icon stays free on every side, as desktop icons usually leave.
constexpr int MarginEighths = 1;
// The largest square that can be cut out of the 480-pixel-high canvas around the "V".
constexpr int LargestDrawnIcon = 256;

Box InkBox(Color background) {
    Box box;
    for (int y = 0; y < Canvas::Height; ++y) {
        for (int x = 0; x < Canvas::Width; ++x) {
            if (TheCanvas().Pixel(x, y) == background) continue;
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                   std::max(box.bottom, y + 1)};
        }
    }
    return box;
}

Box DrawV(int cubeEdge) {
    DrawRect(0, 0, ScreenWidth, ScreenHeight, ColorWhite(), Filled);
    // A glyph is eight cubes across, so the text size is eight cube edges.
    CubeText::DrawString(DrawAtX, DrawAtY, "V", ColorBlue(), cubeEdge * 8, 0);
    return InkBox(ColorWhite());
}

// The largest "V" that leaves the margin free; the canvas keeps that drawing.
Box DrawLargestV(int size) {
    const int room = size - 2 * size * MarginEighths / 8;
    for (int edge = room / 8; edge > 1; --edge) {
        const Box box = DrawV(edge);
        if (box.Width() <= room && box.Height() <= room) return box;
    }
    return DrawV(1);
}

// Each pixel becomes a square of four.
RgbImage Doubled(const RgbImage& half) {
    const int size = half.width * 2;
    RgbImage icon{size, size, std::vector<Color>(static_cast<std::size_t>(size) * size)};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            icon.pixels[static_cast<std::size_t>(y) * size + x] =
                half.pixels[static_cast<std::size_t>(y / 2) * half.width + x / 2];
        }
    }
    return icon;
}

}  // namespace

RgbImage DrawIcon(int size) {
    if (size > LargestDrawnIcon) return Doubled(DrawIcon(size / 2));
    MakePalette();
    const Box ink = DrawLargestV(size);
    RgbImage icon{size, size, std::vector<Color>(static_cast<std::size_t>(size) * size)};
    const int fromX = ink.left - (size - ink.Width()) / 2;
    const int fromY = ink.top - (size - ink.Height()) / 2;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int canvasX = fromX + x;
            const int canvasY = fromY + y;
            const bool onCanvas =
                canvasX >= 0 && canvasX < Canvas::Width && canvasY >= 0 && canvasY < Canvas::Height;
            icon.pixels[static_cast<std::size_t>(y) * size + x] =
                onCanvas ? TheCanvas().Pixel(canvasX, canvasY) : ColorWhite();
        }
    }
    return icon;
}
