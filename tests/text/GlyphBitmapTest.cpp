// Every glyph lights exactly the pixels of the game's glyph list, and nothing else does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CubeCalls.h"
#include "support/ExpectedGlyphs.h"
#include "text/CubeText.h"

namespace {

std::vector<Corner> DrawnCorners(const std::string& text, int x, int y) {
    constexpr int OnePixelCubes = 8;
    KitCallRecording recording;
    CubeText::DrawString(x, y, text.c_str(), 0xFFFFFF, OnePixelCubes, 1);
    return CubeCorners(recording.log);
}

}  // namespace

// Code 0 ends the text, so it is the one code that cannot be drawn on its own.
TEST(GlyphBitmap, EveryCodeLightsExactlyItsListedPixels) {
    for (int code = 1; code < 128; ++code) {
        SCOPED_TRACE("code " + std::to_string(code));
        const std::string text(1, static_cast<char>(code));
        EXPECT_EQ(DrawnCorners(text, 100, 50), ExpectedGlyphCorners(code, 100, 50, 1));
    }
}

TEST(GlyphBitmap, SpaceApostropheCommaAndGraveAccentAreEmpty) {
    for (const char* text : {" ", "'", ",", "`"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(DrawnCorners(text, 0, 0).empty());
        EXPECT_EQ(CubeText::MeasureString(text, 40, 1), 40);
    }
}

TEST(GlyphBitmap, CodesAbove127DrawNothing) {
    for (int code = 128; code < 256; ++code) {
        SCOPED_TRACE("code " + std::to_string(code));
        const std::string text(1, static_cast<char>(code));
        EXPECT_TRUE(DrawnCorners(text, 0, 0).empty());
        EXPECT_EQ(CubeText::MeasureString(text.c_str(), 40, 1), 40);
    }
}

// Such a code is set like any empty glyph: it takes no width of its own.
TEST(GlyphBitmap, CodesAbove127AreSetLikeAnEmptyGlyph) {
    for (const char* text : {"A\x80"
                             "B",
                             "A\xFF"
                             "B"}) {
        EXPECT_EQ(CubeText::MeasureString(text, 8, 0), CubeText::MeasureString("A'B", 8, 0));
        EXPECT_EQ(DrawnCorners(text, 0, 0), DrawnCorners("A'B", 0, 0));
    }
}
