// The 640 x 480 picture every backend draws into, so the window, the headless runner and the
// tests all see the very same pixels.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/Kit.h"

class Canvas {
public:
    static constexpr int Width = ScreenWidth;
    static constexpr int Height = ScreenHeight;
    static constexpr int Opaque = 255;

    constexpr Canvas() = default;

    void Clear(Color color);
    void FillRect(int x1, int y1, int x2, int y2, Color color);
    void OutlineRect(int x1, int y1, int x2, int y2, Color color);
    void Segment(int x1, int y1, int x2, int y2, Color color);
    void SetAlpha(int alpha);

    // While deferred, drawing is only noted, and done when the pixels are next read: a kit that
    // shows few of the frames (a replay checked as fast as it goes) then draws only those. Every
    // frame starts with a clear, which drops whatever was noted before it. Ending the deferral
    // draws what was noted.
    void DeferDrawing(bool defer);
    // True when what was noted since the last clear is the very frame the pixels already hold
    // (the same clear and the same drawings in the same order), so reading them again would
    // change nothing: most frames of a game repeat the one before.
    bool NotedFrameIsDrawn() const;

    Color Pixel(int x, int y) const { return Pixels()[Index(x, y)]; }
    const Color* Pixels() const;

private:
    enum class Shape : std::uint8_t { FilledRect, RectOutline, Line };
    // One drawing operation put off, with the opacity it was given.
    struct NotedDrawing {
        Shape shape = Shape::FilledRect;
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        Color color = 0;
        int transparency = 0;
    };
    // More than any frame of the game draws; a longer list is drawn and started again.
    static constexpr std::size_t MostNotedDrawings = 32768;

    void Note(Shape shape, int x1, int y1, int x2, int y2, Color color);
    void DrawNoted() const;
    void RememberDrawnFrame(Color clear, std::size_t count) const;
    void Draw(const NotedDrawing& drawing);

    static constexpr std::size_t Index(int x, int y) {
        return static_cast<std::size_t>(y) * Width + static_cast<std::size_t>(x);
    }
    void Plot(int x, int y, Color color);
    void Span(int x1, int x2, int y, Color color);
    void Column(int x, int y1, int y2, Color color);
    void StridedRun(std::size_t first, int count, std::ptrdiff_t stride, Color color);
    void OutlineInside(int left, int top, int right, int bottom, Color color);
    void Diagonal(int x1, int y1, int x2, int y2, Color color);
    void Bresenham(int x1, int y1, int x2, int y2, Color color);
    void FlushClear() const;

    // Every frame starts with a clear that is usually painted over at once by a full-screen
    // fill; the clear is therefore only remembered, and done when something else is drawn.
    mutable std::optional<Color> pendingClear;
    mutable std::array<Color, static_cast<std::size_t>(Width) * Height> pixels{};
    int Alpha() const { return Opaque - transparency; }
    // Kept as the opacity's distance from Opaque, so that a new canvas is all zero bytes: the
    // process-wide canvas then takes no room in the program file (1.2 MB otherwise).
    int transparency = 0;
    bool deferring = false;
    mutable std::size_t notedCount = 0;
    mutable std::array<NotedDrawing, MostNotedDrawings> noted{};
    // The last frame drawn whole from a clear and its noted drawings, while the pixels still
    // hold exactly that: any other drawing forgets it.
    mutable bool frameDrawn = false;
    mutable Color drawnClear = 0;
    mutable std::size_t drawnCount = 0;
    mutable std::array<NotedDrawing, MostNotedDrawings> drawn{};
};

// The colour form the whole program uses: 0x00RRGGBB.
constexpr Color PackColor(int red, int green, int blue) {
    return (static_cast<Color>(red & 0xFF) << 16) | (static_cast<Color>(green & 0xFF) << 8) |
           static_cast<Color>(blue & 0xFF);
}

// One channel-wise blend of src over dst at opacity alpha / 255, rounded to nearest:
// (src * alpha + dst * (255 - alpha) + 127) / 255 for each channel.
Color BlendColor(Color src, Color dst, int alpha);

// The process-wide canvas behind the kit's drawing operations.
extern Canvas theCanvas;
inline Canvas& TheCanvas() { return theCanvas; }
