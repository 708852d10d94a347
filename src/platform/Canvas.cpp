// Rectangles, segments and blending on the shared canvas. Every primitive is clipped once
// and then writes whole runs of pixels.
#include "platform/Canvas.h"

#include <algorithm>
#include <cstdlib>
#include <cwchar>

#include "platform/Blend.h"

namespace {

// Long runs of one colour go through the C library's wide-character fill where a wide
// character is 32 bits: it is tuned for the processor's widest stores, which a plain loop of
// ours is not. Short runs stay inline.
void FillPixels(Color* pixels, std::size_t count, Color color) {
    constexpr std::size_t LongRun = 64;
    if constexpr (sizeof(wchar_t) == sizeof(Color)) {
        if (count >= LongRun) {
            std::wmemset(reinterpret_cast<wchar_t*>(pixels), static_cast<wchar_t>(color), count);
            return;
        }
    }
    std::fill_n(pixels, count, color);
}

}  // namespace

Color BlendColor(Color src, Color dst, int alpha) { return ColorBlender(src, alpha)(dst); }

void Canvas::Clear(Color color) {
    pendingClear = color;
    notedCount = 0;
}

void Canvas::DeferDrawing(bool defer) {
    if (!defer) DrawNoted();
    deferring = defer;
}

void Canvas::Note(Shape shape, int x1, int y1, int x2, int y2, Color color) {
    if (notedCount == noted.size()) DrawNoted();
    noted[notedCount++] = NotedDrawing{shape, x1, y1, x2, y2, color, transparency};
}

void Canvas::Draw(const NotedDrawing& drawing) {
    const auto& [shape, x1, y1, x2, y2, color, drawnTransparency] = drawing;
    transparency = drawnTransparency;
    if (shape == Shape::FilledRect) FillRect(x1, y1, x2, y2, color);
    if (shape == Shape::RectOutline) OutlineRect(x1, y1, x2, y2, color);
    if (shape == Shape::Line) Segment(x1, y1, x2, y2, color);
}

// A list that filled up was drawn in parts, and is never known again.
bool Canvas::NotedFrameIsDrawn() const {
    if (!frameDrawn || !pendingClear || *pendingClear != drawnClear) return false;
    if (notedCount != drawnCount || notedCount == noted.size()) return false;
    return std::equal(noted.begin(), noted.begin() + static_cast<std::ptrdiff_t>(notedCount),
                      drawn.begin(), [](const NotedDrawing& a, const NotedDrawing& b) {
                          return a.shape == b.shape && a.x1 == b.x1 && a.y1 == b.y1 &&
                                 a.x2 == b.x2 && a.y2 == b.y2 && a.color == b.color &&
                                 a.transparency == b.transparency;
                      });
}

void Canvas::RememberDrawnFrame(Color clear, std::size_t count) const {
    drawnClear = clear;
    drawnCount = count;
    std::copy_n(noted.begin(), count, drawn.begin());
    frameDrawn = true;
}

// Reading the pixels draws what was put off, as if it had been drawn at once; the canvas's
// opacity is left as the last drawing call set it. A frame the pixels already hold is not
// drawn again. The pixels are read through a const canvas, but the drawing it still owes
// belongs to what they already are.
void Canvas::DrawNoted() const {
    if (NotedFrameIsDrawn()) {
        pendingClear.reset();
        notedCount = 0;
        return;
    }
    if (notedCount == 0) return;
    const std::optional<Color> clear = pendingClear;
    auto& canvas = const_cast<Canvas&>(*this);
    const int transparencyNow = transparency;
    const bool deferringNow = deferring;
    const std::size_t count = notedCount;
    canvas.deferring = false;
    for (std::size_t i = 0; i < count; ++i) canvas.Draw(noted[i]);
    FlushClear();
    // Drawn from a clear, the frame is whole and can be known again; the list is kept until
    // now, as drawing it may not note anything new.
    if (clear && count < noted.size()) RememberDrawnFrame(*clear, count);
    notedCount = 0;
    canvas.transparency = transparencyNow;
    canvas.deferring = deferringNow;
}

void Canvas::FlushClear() const {
    if (!pendingClear) return;
    frameDrawn = false;
    FillPixels(pixels.data(), pixels.size(), *pendingClear);
    pendingClear.reset();
}

const Color* Canvas::Pixels() const {
    DrawNoted();
    FlushClear();
    return pixels.data();
}

void Canvas::SetAlpha(int value) { transparency = Opaque - std::clamp(value, 0, Opaque); }

void Canvas::Plot(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= Width || y >= Height) return;
    FlushClear();
    Color& target = pixels[Index(x, y)];
    target = Alpha() == Opaque ? color : BlendColor(color, target, Alpha());
}

// Covers x1 <= x < x2 on row y.
void Canvas::Span(int x1, int x2, int y, Color color) {
    if (y < 0 || y >= Height) return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, Width);
    if (x1 >= x2) return;
    FlushClear();
    Color* row = &pixels[Index(x1, y)];
    const int count = x2 - x1;
    if (Alpha() == Opaque) {
        FillPixels(row, static_cast<std::size_t>(count), color);
        return;
    }
    BlendRun(row, count, ColorBlender(color, Alpha()));
}

// Covers y1 <= y < y2 in column x.
void Canvas::Column(int x, int y1, int y2, Color color) {
    if (x < 0 || x >= Width) return;
    y1 = std::max(y1, 0);
    y2 = std::min(y2, Height);
    if (y1 >= y2) return;
    StridedRun(Index(x, y1), y2 - y1, Width, color);
}

// count pixels from index first on, each stride pixels after the one before.
void Canvas::StridedRun(std::size_t first, int count, std::ptrdiff_t stride, Color color) {
    FlushClear();
    Color* pixel = &pixels[first];
    if (Alpha() == Opaque) {
        for (int i = 0; i < count; ++i, pixel += stride) *pixel = color;
        return;
    }
    const ColorBlender blend(color, Alpha());
    for (int i = 0; i < count; ++i, pixel += stride) *pixel = blend(*pixel);
}

void Canvas::FillRect(int x1, int y1, int x2, int y2, Color color) {
    if (deferring) return Note(Shape::FilledRect, x1, y1, x2, y2, color);
    frameDrawn = false;
    const int left = std::min(x1, x2), right = std::max(x1, x2);
    const int top = std::max(std::min(y1, y2), 0), bottom = std::min(std::max(y1, y2), Height);
    const bool coversAll = left <= 0 && right >= Width && top == 0 && bottom == Height;
    if (coversAll && Alpha() == Opaque) {
        Clear(color);
        return;
    }
    if (Alpha() == Opaque && left >= 0 && right <= Width) {
        // Wholly inside left and right: one run per row, clipped once above.
        if (left >= right || top >= bottom) return;
        FlushClear();
        for (int y = top; y < bottom; ++y) {
            FillPixels(&pixels[Index(left, y)], static_cast<std::size_t>(right - left), color);
        }
        return;
    }
    for (int y = top; y < bottom; ++y) Span(left, right, y, color);
}

// The one-pixel border of the area x1..x2-1, y1..y2-1; every border pixel is touched once,
// so a translucent outline has no darker corners.
void Canvas::OutlineRect(int x1, int y1, int x2, int y2, Color color) {
    if (deferring) return Note(Shape::RectOutline, x1, y1, x2, y2, color);
    frameDrawn = false;
    const int left = std::min(x1, x2), right = std::max(x1, x2);
    const int top = std::min(y1, y2), bottom = std::max(y1, y2);
    if (left == right || top == bottom) return;
    if (Alpha() == Opaque && left >= 0 && top >= 0 && right <= Width && bottom <= Height) {
        OutlineInside(left, top, right, bottom, color);
        return;
    }
    Span(left, right, top, color);
    if (bottom - 1 == top) return;
    Span(left, right, bottom - 1, color);
    Column(left, top + 1, bottom - 1, color);
    if (right - 1 > left) Column(right - 1, top + 1, bottom - 1, color);
}

// The outline of an area wholly on the screen, drawn opaque: the cubes' common case.
void Canvas::OutlineInside(int left, int top, int right, int bottom, Color color) {
    FlushClear();
    Color* topRow = &pixels[Index(left, top)];
    const int width = right - left;
    std::fill_n(topRow, width, color);
    if (bottom - 1 == top) return;
    Color* pixel = topRow + Width;
    for (int y = top + 1; y < bottom - 1; ++y, pixel += Width) {
        pixel[0] = color;
        pixel[width - 1] = color;
    }
    std::fill_n(pixel, width, color);
}

// From the first point up to, not including, the second: straight and 45-degree lines run
// as clipped runs, every other slope by Bresenham.
void Canvas::Segment(int x1, int y1, int x2, int y2, Color color) {
    if (deferring) return Note(Shape::Line, x1, y1, x2, y2, color);
    frameDrawn = false;
    if (x1 == x2 && y1 == y2) return;
    if (y1 == y2) {
        Span(std::min(x1, x2 + 1), std::max(x1 + 1, x2), y1, color);
    } else if (x1 == x2) {
        Column(x1, std::min(y1, y2 + 1), std::max(y1 + 1, y2), color);
    } else if (std::abs(x2 - x1) == std::abs(y2 - y1)) {
        Diagonal(x1, y1, x2, y2, color);
    } else {
        Bresenham(x1, y1, x2, y2, color);
    }
}

namespace {

// Narrows [first, last) to the steps i at which start + i * step lies in 0..size-1.
void ClipSteps(int start, int step, int size, int& first, int& last) {
    first = std::max(first, step > 0 ? -start : start - (size - 1));
    last = std::min(last, step > 0 ? size - start : start + 1);
}

}  // namespace

void Canvas::Diagonal(int x1, int y1, int x2, int y2, Color color) {
    const int stepX = x1 < x2 ? 1 : -1, stepY = y1 < y2 ? 1 : -1;
    int first = 0, last = std::abs(x2 - x1);
    ClipSteps(x1, stepX, Width, first, last);
    ClipSteps(y1, stepY, Height, first, last);
    if (first >= last) return;
    StridedRun(Index(x1 + first * stepX, y1 + first * stepY), last - first, stepY * Width + stepX,
               color);
}

void Canvas::Bresenham(int x1, int y1, int x2, int y2, Color color) {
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

constinit Canvas theCanvas;
