// The canvas against its drawing rules: excluded far edges, corners in either order,
// outlines, clipping and blending.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Blend.h"
#include "platform/Canvas.h"
#include "platform/Kit.h"

namespace {

constexpr Color White = PackColor(255, 255, 255);
constexpr Color Black = PackColor(0, 0, 0);

// The top-left corner of the canvas as rows of '#' (white) and '.' (black).
std::vector<std::string> Corner(const Canvas& canvas, int width, int height, int left = 0,
                                int top = 0) {
    std::vector<std::string> rows;
    for (int y = top; y < top + height; ++y) {
        std::string row;
        // Only exact White becomes '#', so a blended or otherwise tinted pixel reads as '.', just
        // like black. Tests of translucent drawing therefore compare Pixel() values directly where
        // the shade matters.
        for (int x = left; x < left + width; ++x) row += canvas.Pixel(x, y) == White ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

// Each test gets its own fixture object and so its own canvas. An alpha set in one test can't
// reach another, but cases looped over inside one test do share the canvas.
class CanvasTest : public testing::Test {
protected:
    // Corner can only show what was drawn when the background isn't white, so each test starts
    // from black.
    void SetUp() override { canvas.Clear(Black); }
    Canvas canvas;
};

TEST_F(CanvasTest, FilledRectangleExcludesItsRightAndBottomEdges) {
    struct Case {
        const char* name;
        int x1, y1, x2, y2;
    };
    // All three cases name the same area, columns 1 to 3 and rows 1 and 2. The larger x and y are
    // the ones left out, not the corner given second: with (4, 3) first, column 4 and row 3 stay
    // black while column 1 and row 1 are filled.
    const Case cases[] = {
        {"top-left first", 1, 1, 4, 3},
        {"bottom-right first", 4, 3, 1, 1},
        {"bottom-left first", 1, 3, 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one canvas. Without this, a rectangle left by the previous case would
        // hide one that was not drawn at all.
        canvas.Clear(Black);
        canvas.FillRect(c.x1, c.y1, c.x2, c.y2, White);
        EXPECT_EQ(Corner(canvas, 6, 5), (std::vector<std::string>{
                                            "......",
                                            ".###..",
                                            ".###..",
                                            "......",
                                            "......",
                                        }));
    }
}

TEST_F(CanvasTest, OutlineIsTheOnePixelBorderOfTheSameArea) {
    // The border lies on columns 1 and 5 and rows 1 and 4, the outermost pixels that FillRect with
    // the same corners would fill. The three by two pixels inside must stay untouched.
    canvas.OutlineRect(1, 1, 6, 5, White);
    EXPECT_EQ(Corner(canvas, 7, 6), (std::vector<std::string>{
                                        ".......",
                                        ".#####.",
                                        ".#...#.",
                                        ".#...#.",
                                        ".#####.",
                                        ".......",
                                    }));
}

TEST_F(CanvasTest, EmptyAreaDrawsNothing) {
    // One shape has no width and the other no height, though each is six pixels long the other
    // way. Drawing an edge before testing for emptiness would leave a line here.
    canvas.FillRect(3, 3, 3, 9, White);
    canvas.OutlineRect(3, 3, 9, 3, White);
    EXPECT_EQ(Corner(canvas, 10, 10), std::vector<std::string>(10, ".........."));
}

TEST_F(CanvasTest, ShapesReachingPastTheScreenAreClipped) {
    // Both corners may lie off screen on their own. Of columns and rows -10 to 1, only 0 and 1
    // remain.
    canvas.FillRect(-10, -10, 2, 2, White);
    canvas.OutlineRect(Canvas::Width - 2, Canvas::Height - 2, Canvas::Width + 5, Canvas::Height + 5,
                       White);
    // The segment covers columns -5 to 2 of row 1 and loses the part left of 0. That is why row 1
    // shows three white pixels and row 0, reached only by the fill, shows two.
    canvas.Segment(-5, 1, 3, 1, White);
    EXPECT_EQ(Corner(canvas, 4, 3), (std::vector<std::string>{"##..", "###.", "...."}));
    // Only the outline's top and left edges are on screen.
    EXPECT_EQ(Corner(canvas, 2, 2, Canvas::Width - 2, Canvas::Height - 2),
              (std::vector<std::string>{"##", "#."}));
}

TEST_F(CanvasTest, SegmentStopsBeforeItsSecondPoint) {
    struct Case {
        const char* name;
        int x1, y1, x2, y2;
        std::vector<std::string> expected;
    };
    // The excluded point is the second one given, so unlike with rectangles the direction matters:
    // from 0 to 4 columns 0 to 3 are drawn, from 4 to 0 columns 4 to 1. In the shallow case the
    // exact heights at x = 0, 1, 2 are 0, 1/3 and 2/3, which round to rows 0, 0 and 1.
    const std::vector<Case> cases = {
        {"horizontal", 0, 1, 4, 1, {".....", "####.", ".....", ".....", "....."}},
        {"horizontal, right to left", 4, 1, 0, 1, {".....", ".####", ".....", ".....", "....."}},
        {"vertical", 2, 0, 2, 3, {"..#..", "..#..", "..#..", ".....", "....."}},
        {"diagonal", 0, 0, 4, 4, {"#....", ".#...", "..#..", "...#.", "....."}},
        {"diagonal, up and right", 0, 4, 4, 0, {".....", "...#.", "..#..", ".#...", "#...."}},
        {"shallow", 0, 0, 3, 1, {"##...", "..#..", ".....", ".....", "....."}},
        {"zero length", 2, 2, 2, 2, {".....", ".....", ".....", ".....", "....."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        canvas.Clear(Black);
        canvas.Segment(c.x1, c.y1, c.x2, c.y2, White);
        EXPECT_EQ(Corner(canvas, 5, 5), c.expected);
    }
}

TEST_F(CanvasTest, BlendMixesEachChannelRoundedToNearest) {
    struct Case {
        int alpha;
        Color src, dst, expected;
    };
    // Alpha is the share of src out of 255. With 85, the green 128 over 0 gives 128 * 85 / 255 =
    // 42.67, which must become 43; truncating would give 42. Alphas of 300 and -4 must act like
    // 255 and 0.
    const Case cases[] = {
        {150, PackColor(0, 0, 0), PackColor(255, 255, 255), PackColor(105, 105, 105)},
        {85, PackColor(255, 128, 0), PackColor(0, 0, 0), PackColor(85, 43, 0)},
        {255, PackColor(1, 2, 3), PackColor(200, 200, 200), PackColor(1, 2, 3)},
        {0, PackColor(1, 2, 3), PackColor(200, 100, 50), PackColor(200, 100, 50)},
        {300, PackColor(9, 9, 9), PackColor(0, 0, 0), PackColor(9, 9, 9)},
        {-4, PackColor(9, 9, 9), PackColor(7, 7, 7), PackColor(7, 7, 7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alpha);
        // The alpha of the previous case is still set here, so the expected values also need Clear
        // to write its colour in full. After the case with 150, a blended clear would leave grey
        // under the next one.
        canvas.Clear(c.dst);
        canvas.SetAlpha(c.alpha);
        canvas.FillRect(0, 0, 1, 1, c.src);
        // Rectangles and segments must blend alike, so each paints exactly one pixel: the fill
        // takes (0, 0) and the segment (1, 0), its end at x = 2 being excluded.
        canvas.Segment(1, 0, 2, 0, c.src);
        EXPECT_EQ(canvas.Pixel(0, 0), c.expected);
        EXPECT_EQ(canvas.Pixel(1, 0), c.expected);
    }
}

TEST_F(CanvasTest, TranslucentOutlineTouchesEachBorderPixelOnce) {
    canvas.Clear(White);
    canvas.SetAlpha(150);
    // The four corner pixels belong to two edges each, so drawing the edges as four full lines
    // would blend them twice.
    canvas.OutlineRect(0, 0, 3, 3, Black);
    // Black at 150 over white leaves 255 * 105 / 255 = 105. A second pass would darken that to 43,
    // which is how a doubled corner shows.
    const Color once = PackColor(105, 105, 105);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            // The centre is the only pixel of the three by three square that isn't border, so it
            // must keep the white of the clear.
            EXPECT_EQ(canvas.Pixel(x, y), x == 1 && y == 1 ? White : once);
        }
    }
}

TEST(KitDrawing, BlendModeOffRestoresOpaqueDrawing) {
    SetBlendAlpha(BlendOn, 150);
    // The 0 passed along with BlendOff must not be taken as an opacity. If it were, the rectangle
    // below would be invisible and the pixel would keep the cleared colour.
    SetBlendAlpha(BlendOff, 0);
    ClearBackBuffer();
    DrawRect(0, 0, 1, 1, MakeColor(10, 20, 30), Filled);
    EXPECT_EQ(TheCanvas().Pixel(0, 0), PackColor(10, 20, 30));
    // Channels out of range are held to 0 and 255 instead of wrapping or spilling into a
    // neighbouring channel.
    EXPECT_EQ(MakeColor(300, -5, 128), PackColor(255, 0, 128));
}

}  // namespace

namespace {

// The fast blend against the plain formula, for every source, destination and opacity; each
// channel gets different values so a lane spilling into its neighbour shows.
TEST(Blend, EqualsTheRoundedFormulaForEveryChannelValue) {
    // Adding 127 before the division rounds to the nearest whole number. No tie can occur, since
    // 255 is odd.
    auto formula = [](int src, int dst, int alpha) {
        return (src * alpha + dst * (255 - alpha) + 127) / 255;
    };
    // Counting here instead of expecting inside the loops keeps a broken blend from printing a
    // failure for up to 256 * 256 * 256 combinations.
    int mismatches = 0;
    for (int alpha = 0; alpha <= 255; ++alpha) {
        for (int src = 0; src <= 255; ++src) {
            for (int dst = 0; dst <= 255; ++dst) {
                const Color blended = BlendColor(PackColor(src, 255 - src, src / 2),
                                                 PackColor(dst, 255 - dst, 255 - dst / 3), alpha);
                const Color wanted =
                    PackColor(formula(src, dst, alpha), formula(255 - src, 255 - dst, alpha),
                              formula(src / 2, 255 - dst / 3, alpha));
                // The order of the two conditions matters: the count goes up only on a mismatch,
                // yet on each one, while only the first three are described.
                if (blended != wanted && ++mismatches <= 3) {
                    ADD_FAILURE() << "alpha " << alpha << " src " << src << " dst " << dst;
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(CanvasClear, AClearPaintedOverByAFullFillLeavesOnlyTheFill) {
    Canvas canvas;
    canvas.Clear(PackColor(0, 0, 0));
    // The fill covers the whole canvas, so nothing of the clear just before it may show, whether
    // or not that clear was ever carried out.
    canvas.FillRect(0, 0, Canvas::Width, Canvas::Height, PackColor(1, 2, 3));
    canvas.FillRect(5, 5, 6, 6, PackColor(9, 9, 9));
    EXPECT_EQ(canvas.Pixel(0, 0), PackColor(1, 2, 3));
    EXPECT_EQ(canvas.Pixel(5, 5), PackColor(9, 9, 9));
    // This clear has no fill after it, so the next read must see it, even over the pixel drawn on
    // top of the full fill.
    canvas.Clear(PackColor(0, 0, 0));
    EXPECT_EQ(canvas.Pixel(5, 5), PackColor(0, 0, 0));
}

}  // namespace

namespace {

// Long translucent runs take a wider path than single pixels; both must agree exactly.
TEST(Blend, RunsMatchPixelByPixelBlending) {
    // These are translucent values only, with 1 and 254 as the extremes next to fully clear and
    // fully opaque.
    for (int alpha : {1, 85, 150, 254}) {
        SCOPED_TRACE(alpha);
        // 37 is 32 + 4 + 1, so after blocks of eight and of four there is still a single pixel
        // left to blend at the end.
        std::vector<Color> row(37), expected(37);
        const Color src = PackColor(200, 17, 99);
        for (std::size_t i = 0; i < row.size(); ++i) {
            row[i] = PackColor(static_cast<int>(i * 7), static_cast<int>(255 - i * 5),
                               static_cast<int>(i * i % 256));
            // The expected value must be taken before BlendRun, which overwrites the row in place.
            expected[i] = BlendColor(src, row[i], alpha);
        }
        BlendRun(row.data(), static_cast<int>(row.size()), ColorBlender(src, alpha));
        EXPECT_EQ(row, expected);
    }
}

// The wide paths reuse a block's result when the block of pixels equals the one before; every
// row here repeats blocks, or nearly repeats them, and must still come out pixel by pixel.
TEST(Blend, RunsWithRepeatedBlocksMatchPixelByPixelBlending) {
    // Black is the value 0 on purpose of the cases below: a remembered block that began as zeros
    // would match a row starting in black before any result had been computed for it.
    const Color a = PackColor(10, 200, 30), b = PackColor(240, 0, 128), black = 0;
    const auto row = [](int count, const std::function<Color(int)>& pixel) {
        std::vector<Color> pixels(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) pixels[static_cast<std::size_t>(i)] = pixel(i);
        return pixels;
    };
    struct Case {
        const char* name;
        std::vector<Color> pixels;
    };
    // The near repeats differ in one pixel per block, so comparing only part of a block would be
    // caught: in the row of 64, pixels 15, 31, 47 and 63 are b, and in the row of 36, pixels 4,
    // 12, 20 and 28. Lengths such as 70, 43 and 57 also leave pixels over after the last whole
    // block.
    const std::vector<Case> cases{
        {"one colour throughout", row(70, [&](int) { return a; })},
        {"black from the first pixel", row(43, [&](int) { return black; })},
        {"blocks of eight alike but for their last pixel",
         row(64, [&](int i) { return i % 8 == 7 && i / 8 % 2 == 1 ? b : a; })},
        {"blocks of four alike but for their first pixel",
         row(36, [&](int i) { return i % 4 == 0 && i / 4 % 2 == 1 ? b : a; })},
        {"a repeated block, a change, then the first block again",
         row(57, [&](int i) { return i >= 24 && i < 32 ? b : a; })},
        {"black after a colour", row(32, [&](int i) { return i < 8 ? a : black; })},
        {"a last block of four that starts black",
         row(44, [&](int i) { return i < 40    ? a
                                     : i == 40 ? black
                                               : b; })},
    };
    const Color src = PackColor(90, 160, 250);
    for (int alpha : {1, 150, 254}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", alpha " + std::to_string(alpha));
            // BlendRun changes its pixels in place, and each case is used again for the next
            // alpha, so it works on a copy.
            std::vector<Color> pixels = c.pixels, expected;
            for (Color pixel : c.pixels) expected.push_back(BlendColor(src, pixel, alpha));
            BlendRun(pixels.data(), static_cast<int>(pixels.size()), ColorBlender(src, alpha));
            EXPECT_EQ(pixels, expected);
        }
    }
}

}  // namespace

// Drawing put off and done when the pixels are read gives the very pixels of drawing at once,
// whatever was drawn, blended or cleared in between.
TEST(CanvasDeferral, DeferredDrawingEqualsDrawingAtOnce) {
    using Drawing = std::function<void(Canvas&)>;
    // The opacity changes between drawings, so a drawing put off must keep the alpha in force when
    // it was made. The last outline is one pixel wide, so its left and right edges fall on the
    // same column, 100.
    const Drawing shapes = [](Canvas& canvas) {
        canvas.FillRect(-5, 10, 700, 40, PackColor(10, 200, 30));
        canvas.SetAlpha(150);
        canvas.FillRect(20, 0, 300, 480, PackColor(200, 10, 90));
        canvas.OutlineRect(5, 5, 600, 470, White);
        canvas.Segment(0, 0, 639, 479, PackColor(1, 2, 3));
        canvas.SetAlpha(Canvas::Opaque);
        canvas.Segment(0, 479, 639, 0, PackColor(7, 8, 9));
        canvas.OutlineRect(100, 100, 101, 300, PackColor(9, 9, 9));
    };
    // Each third outline is translucent and the outlines overlap, so losing, repeating or
    // reordering drawings when the notes run full would change pixels. The last one, 39,999,
    // divides by three, which leaves alpha 100 set for the drawing after the read.
    const Drawing manyCubes = [](Canvas& canvas) {
        for (int i = 0; i < 40000; ++i) {
            canvas.SetAlpha(i % 3 == 0 ? 100 : Canvas::Opaque);
            canvas.OutlineRect(i % 600, i % 440, i % 600 + 12, i % 440 + 12,
                               PackColor(i, i / 3, 255));
        }
    };
    // Nothing drawn before the clear may come back when the drawings put off are finally done.
    const Drawing clearedHalfway = [&shapes](Canvas& canvas) {
        shapes(canvas);
        canvas.Clear(PackColor(0, 0, 90));
        canvas.FillRect(300, 300, 310, 310, White);
    };
    const struct {
        const char* name;
        Drawing draw;
    } cases[] = {{"shapes, opaque and blended", shapes},
                 {"more drawings than are noted at once", manyCubes},
                 {"a clear halfway", clearedHalfway}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto atOnce = std::make_unique<Canvas>();
        auto deferred = std::make_unique<Canvas>();
        atOnce->Clear(Black);
        c.draw(*atOnce);
        deferred->Clear(Black);
        deferred->DeferDrawing(true);
        c.draw(*deferred);
        const Color* expected = atOnce->Pixels();
        const Color* drawn = deferred->Pixels();
        const Color* end = expected + Canvas::Width * Canvas::Height;
        // std::mismatch returns the end only when no pixel differs, so one check covers the whole
        // canvas.
        EXPECT_EQ(std::mismatch(expected, end, drawn).first, end) << "a pixel differs";
        // Drawing after the read, still deferred, and once the deferral ends, goes on the same.
        atOnce->FillRect(0, 0, 8, 8, White);
        deferred->FillRect(0, 0, 8, 8, White);
        // The white square is still put off at this point. Ending the deferral must not lose it,
        // nor let the segment that follows go wrong.
        deferred->DeferDrawing(false);
        atOnce->Segment(0, 9, 9, 9, White);
        deferred->Segment(0, 9, 9, 9, White);
        EXPECT_EQ(Corner(*deferred, 10, 10), Corner(*atOnce, 10, 10));
    }
}

// A frame noted again just as it was is not drawn again, and any other frame is: frames read
// one after another show the pixels of drawing each at once, a translucent drawing never
// doubled.
TEST(CanvasDeferral, RepeatedFramesShowTheSamePixels) {
    const auto frame = [](Canvas& canvas, int shift) {
        canvas.Clear(Black);
        canvas.SetAlpha(120);
        // White at 120 over black gives 120. Drawing the same frame again without its clear would
        // give 184, so a doubled fill shows.
        canvas.FillRect(10 + shift, 10, 200, 100, White);
        canvas.SetAlpha(Canvas::Opaque);
        canvas.Segment(0, shift, 50, 50, PackColor(5, 6, 7));
    };
    // Frames 1, 3 and 5 repeat the one before. Frame 4 equals frame 0 but follows a different
    // frame, so it has to be drawn again.
    const int shifts[] = {0, 0, 3, 3, 0, 0};
    auto atOnce = std::make_unique<Canvas>();
    auto deferred = std::make_unique<Canvas>();
    deferred->DeferDrawing(true);
    for (std::size_t i = 0; i < std::size(shifts); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        frame(*atOnce, shifts[i]);
        frame(*deferred, shifts[i]);
        const bool repeated = i > 0 && shifts[i] == shifts[i - 1];
        // This has to be asked before Pixels() below, because that read is what gets the noted
        // frame drawn.
        EXPECT_EQ(deferred->NotedFrameIsDrawn(), repeated);
        const Color* end = atOnce->Pixels() + Canvas::Width * Canvas::Height;
        EXPECT_EQ(std::mismatch(atOnce->Pixels(), end, deferred->Pixels()).first, end);
    }
}
