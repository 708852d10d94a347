// Pixel-for-pixel comparison with, and writing of, the committed reference images.
#include "support/ReferenceImage.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "kits/headless/PngFile.h"

namespace {

// Pads to six digits, so 0x0000FF reads #0000FF and not #FF.
std::string Hex(Color color) {
    char text[16];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(color));
    return text;
}

// Both limits are exclusive: columns 0 to 159 of rows 0 to 23 are left out of the comparison.
bool InReadoutCorner(int x, int y) {
    constexpr int ReadoutRight = 160;
    constexpr int ReadoutBottom = 24;
    return x < ReadoutRight && y < ReadoutBottom;
}

void ExpectSamePixels(const std::vector<Color>& shown, const RgbImage& reference) {
    // The sizes must match before the loop, because one index is used for both pixel arrays. A
    // failed ASSERT leaves this function at once.
    ASSERT_EQ(reference.width, ScreenWidth);
    ASSERT_EQ(reference.height, ScreenHeight);
    ASSERT_EQ(shown.size(), reference.pixels.size());
    int differing = 0;
    for (int y = 0; y < ScreenHeight; ++y) {
        for (int x = 0; x < ScreenWidth; ++x) {
            if (InReadoutCorner(x, y)) continue;
            // Pixels lie row by row. The cast comes before the multiplication, so the index is
            // computed in size_t.
            const std::size_t at = static_cast<std::size_t>(y) * ScreenWidth + x;
            if (shown[at] == reference.pixels[at]) continue;
            // Only the first mismatch is reported with its place and colours; the others are just
            // counted, so a wholly different frame doesn't flood the output with a message per
            // pixel.
            if (differing++ == 0) {
                ADD_FAILURE() << "first difference at (" << x << ", " << y << "): shown "
                              << Hex(shown[at]) << ", reference " << Hex(reference.pixels[at]);
            }
        }
    }
    EXPECT_EQ(differing, 0) << "pixels differing from the reference";
}

}  // namespace

std::filesystem::path ReferenceFolder() {
    return std::filesystem::path(VORBLEX_SOURCE_DIR) / "tests" / "reference";
}

bool RegeneratingReferenceImages() {
    const char* flag = std::getenv("VORBLEX_REGENERATE_REFERENCE");
    // Only the exact text "1" turns it on. The null test must come first, since a std::string
    // can't be built from a null pointer.
    return flag != nullptr && std::string(flag) == "1";
}

void ExpectShowsReferenceImage(const std::vector<Color>& shown,
                               const std::filesystem::path& image) {
    std::string error;
    const std::optional<RgbImage> reference = ReadPng(image.string(), error);
    // Stops before the empty optional would be dereferenced, and shows the reader's reason.
    ASSERT_TRUE(reference) << error;
    ExpectSamePixels(shown, *reference);
}

void WriteReferenceImage(const std::vector<Color>& shown, const std::filesystem::path& image) {
    // Checked before anything is written, so a frame of the wrong size leaves an existing
    // reference image as it was.
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(ScreenWidth) * ScreenHeight);
    const RgbImage picture{ScreenWidth, ScreenHeight, shown};
    std::string error;
    EXPECT_TRUE(WritePng(image.string(), picture, error)) << error;
}
