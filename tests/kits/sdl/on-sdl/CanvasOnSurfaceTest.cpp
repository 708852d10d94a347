// The canvas on window surfaces of every size: whole multiples are solid squares of each
// canvas pixel, centred on black; small windows show the whole canvas shrunk, keeping its shape.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "kits/sdl/CanvasOnSurface.h"
#include "platform/Canvas.h"
#include "platform/CanvasPlacement.h"

namespace {

// Every canvas pixel gets its own colour, which says where it came from.
constexpr Color ColourOfPixel(int x, int y) { return static_cast<Color>(y) << 10 | x; }
// The low ten bits hold x and the rest hold y, which works while the canvas is at most 1024 wide.
// Pixel (5, 3) is painted 3 * 1024 + 5 = 3077, which splits back into 5 and 3.
constexpr int XOfColour(Color colour) { return static_cast<int>(colour & 0x3FF); }
constexpr int YOfColour(Color colour) { return static_cast<int>(colour >> 10); }
static_assert(ColourOfPixel(0, 0) != ColourOfPixel(0, 1));
constexpr Color Black = 0;

// FillRect leaves out its far edges, so a rectangle from x, y to x + 1, y + 1 is exactly one
// pixel.
void PaintEveryPixelApart() {
    for (int y = 0; y < Canvas::Height; ++y) {
        for (int x = 0; x < Canvas::Width; ++x) {
            TheCanvas().FillRect(x, y, x + 1, y + 1, ColourOfPixel(x, y));
        }
    }
}

using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A surface as the window would have, full of leftovers that must not show.
SurfacePointer LitteredSurface(int width, int height, Uint32 format) {
    // The depth must stay 32 bits, since PixelOf reads each pixel as one Uint32.
    SurfacePointer surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format),
                           &SDL_FreeSurface);
    // This colour would decode to canvas row 12825, far below the last row, so a leftover can't
    // pass for a canvas pixel or for black.
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGB(surface->format, 200, 100, 50));
    return surface;
}

Color PixelOf(SDL_Surface& surface, int x, int y) {
    // The pitch counts bytes and may exceed width * 4, so the row is found in bytes before the
    // cast to whole pixels.
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
    const Uint32 raw = reinterpret_cast<const Uint32*>(row)[x];
    Uint8 red = 0, green = 0, blue = 0;
    // SDL unpacks by the surface's own format, so the same expected colours serve every pixel
    // layout in the tests.
    SDL_GetRGB(raw, surface.format, &red, &green, &blue);
    return PackColor(red, green, blue);
}

bool IsInside(const CanvasPlacement& placement, int x, int y) {
    // The right and bottom edges are exclusive: a placement at x 30 and 640 wide covers columns 30
    // to 669.
    return x >= placement.x && x < placement.x + placement.width && y >= placement.y &&
           y < placement.y + placement.height;
}

class CanvasOnSurface : public ::testing::Test {
protected:
    // One painting serves the whole suite, so no test here may draw on the shared canvas.
    static void SetUpTestSuite() { PaintEveryPixelApart(); }
    // A resize hands the kit a new surface, and the window's event says so.
    void SetUp() override { ForgetSurfaceSurround(); }
};

}  // namespace

TEST_F(CanvasOnSurface, WholeMultiplesArePixelExactAndCentredOnBlack) {
    struct Row {
        const char* name;
        int width;
        int height;
        Uint32 format;
    };
    const Row rows[] = {
        {"own size", 640, 480, SDL_PIXELFORMAT_XRGB8888},
        {"own size in a larger window", 700, 500, SDL_PIXELFORMAT_XRGB8888},
        {"twice", 1280, 960, SDL_PIXELFORMAT_XRGB8888},
        {"twice on a full HD screen", 1920, 1080, SDL_PIXELFORMAT_XRGB8888},
        {"three times in a wide window", 2000, 1441, SDL_PIXELFORMAT_XRGB8888},
        {"own size, another pixel layout", 701, 481, SDL_PIXELFORMAT_XBGR8888},
        {"twice, another pixel layout", 1300, 1000, SDL_PIXELFORMAT_ARGB8888},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Every row brings a new surface, while SetUp runs only once per test, so the surround
        // must be forgotten again before each draw.
        ForgetSurfaceSurround();
        SurfacePointer surface = LitteredSurface(row.width, row.height, row.format);
        ASSERT_TRUE(DrawCanvasOn(*surface));
        // The expected position comes from PlaceCanvas itself, so this checks that the drawing
        // agrees with the placement, and a change there moves the expectation too.
        const CanvasPlacement placement = PlaceCanvas(row.width, row.height);
        int wrong = 0;
        for (int y = 0; y < row.height; ++y) {
            for (int x = 0; x < row.width; ++x) {
                // Integer division maps each block of scale by scale pixels to one canvas pixel:
                // at scale 2, offsets 6 and 7 both give column 3.
                const Color expected = IsInside(placement, x, y)
                                           ? ColourOfPixel((x - placement.x) / placement.scale,
                                                           (y - placement.y) / placement.scale)
                                           : Black;
                const Color got = PixelOf(*surface, x, y);
                // The count goes up only on a mismatch, and only the first one is described, so a
                // badly drawn surface doesn't flood the output.
                if (got != expected && wrong++ == 0) {
                    ADD_FAILURE() << "first wrong pixel (" << x << ", " << y << "): " << std::hex
                                  << got << " instead of " << expected;
                }
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(CanvasOnSurface, SmallWindowsShowTheWholeCanvasShrunk) {
    struct Row {
        const char* name;
        int width;
        int height;
    };
    // The last two are limited by one side each: the largest 4:3 area in either is 400 by 300,
    // leaving a surround to check.
    const Row rows[] = {{"half size", 320, 240}, {"too narrow", 400, 480}, {"too low", 800, 300}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ForgetSurfaceSurround();
        SurfacePointer surface = LitteredSurface(row.width, row.height, SDL_PIXELFORMAT_XRGB8888);
        ASSERT_TRUE(DrawCanvasOn(*surface));
        const CanvasPlacement placement = PlaceCanvas(row.width, row.height);
        int wrong = 0;
        for (int y = 0; y < row.height; ++y) {
            for (int x = 0; x < row.width; ++x) {
                const Color got = PixelOf(*surface, x, y);
                if (!IsInside(placement, x, y)) {
                    // A mismatch adds 1. The surround has no canvas pixel behind it, so the
                    // mapping below is skipped.
                    wrong += got != Black;
                    continue;
                }
                // Each shown pixel comes from the canvas pixel at its place, give or take one.
                const int canvasX = (x - placement.x) * Canvas::Width / placement.width;
                // Multiplying before dividing keeps the precision in integers: with a placement
                // 240 high, offset 100 gives 100 * 480 / 240 = row 200, and rows 199 to 201 pass.
                const int canvasY = (y - placement.y) * Canvas::Height / placement.height;
                wrong += std::abs(XOfColour(got) - canvasX) > 1 ||
                         std::abs(YOfColour(got) - canvasY) > 1;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(CanvasOnSurface, NoRoomShowsNothingAndIsNoFailure) {
    // At a width of one pixel, a 4:3 picture would be less than one pixel high. Only the result is
    // checked here, not the pixel.
    SurfacePointer surface = LitteredSurface(1, 1, SDL_PIXELFORMAT_XRGB8888);
    EXPECT_TRUE(DrawCanvasOn(*surface));
}
