// Rectangles, segments and blending on the shared canvas.
#include "platform/Canvas.h"

#include <algorithm>
#include <cstdlib>

namespace {

int Channel(Color color, int shift) { return static_cast<int>((color >> shift) & 0xFF); }

int BlendChannel(int src, int dst, int alpha) {
    return (src * alpha + dst * (255 - alpha) + 127) / 255;
}

}  // namespace

Color BlendColor(Color src, Color dst, int alpha) {
    return PackColor(BlendChannel(Channel(src, 16), Channel(dst, 16), alpha),
                     BlendChannel(Channel(src, 8), Channel(dst, 8), alpha),
                     BlendChannel(Channel(src, 0), Channel(dst, 0), alpha));
}

Canvas::Canvas() = default;

void Canvas::Clear(Color color) { pixels.fill(color); }

void Canvas::SetAlpha(int value) { alpha = std::clamp(value, 0, Opaque); }

void Canvas::Plot(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= Width || y >= Height) return;
    Color& target = pixels[Index(x, y)];
    target = alpha == Opaque ? color : BlendColor(color, target, alpha);
}

// Covers x1 <= x < x2 on row y, clipped once for the whole run.
void Canvas::Span(int x1, int x2, int y, Color color) {
    if (y < 0 || y >= Height) return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, Width);
    if (x1 >= x2) return;
    Color* row = &pixels[Index(x1, y)];
    const int count = x2 - x1;
    if (alpha == Opaque) {
        std::fill_n(row, count, color);
        return;
    }
    for (int i = 0; i < count; ++i) row[i] = BlendColor(color, row[i], alpha);
}

void Canvas::FillRect(int x1, int y1, int x2, int y2, Color color) {
    const int left = std::min(x1, x2), right = std::max(x1, x2);
    const int top = std::max(std::min(y1, y2), 0), bottom = std::min(std::max(y1, y2), Height);
    for (int y = top; y < bottom; ++y) Span(left, right, y, color);
}

// The one-pixel border of the area x1..x2-1, y1..y2-1; every border pixel is touched once,
// so a translucent outline has no darker corners.
void Canvas::OutlineRect(int x1, int y1, int x2, int y2, Color color) {
    const int left = std::min(x1, x2), right = std::max(x1, x2);
    const int top = std::min(y1, y2), bottom = std::max(y1, y2);
    if (left == right || top == bottom) return;
    Span(left, right, top, color);
    if (bottom - 1 > top) Span(left, right, bottom - 1, color);
    for (int y = std::max(top + 1, 0); y < std::min(bottom - 1, Height); ++y) {
        Plot(left, y, color);
        if (right - 1 > left) Plot(right - 1, y, color);
    }
}

// Bresenham from the first point up to, not including, the second.
void Canvas::Segment(int x1, int y1, int x2, int y2, Color color) {
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int stepX = x1 < x2 ? 1 : -1, stepY = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    int x = x1, y = y1;
    while (x != x2 || y != y2) {
        Plot(x, y, color);
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            x += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

Canvas& TheCanvas() {
    static Canvas canvas;
    return canvas;
}
