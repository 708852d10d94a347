// Setting, measuring and centring cube text, the cube itself, and the ring of cubes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CubeCalls.h"
#include "support/ExpectedGlyphs.h"
#include "text/CubeText.h"

namespace {

constexpr Color Blue = 0x0000FF;

// A text with its expected layout: width is what MeasureString must return, and pens are offsets
// from the x passed to DrawString. With empty pens only the width is checked.
struct SetText {
    const char* text;
    int size;
    int spacing;
    int width;
    std::vector<int> pens;  // the pen of every character, when known
};

// The recording starts before the draw, so its log holds the kit calls of this one string, which
// CubeCorners turns into cube positions.
std::vector<Corner> DrawnCorners(const char* text, int x, int y, int size, int spacing) {
    KitCallRecording recording;
    CubeText::DrawString(x, y, text, Blue, size, spacing);
    return CubeCorners(recording.log);
}

// Each character's listed pixels, with its cell at the given pen.
std::vector<Corner> ExpectedCorners(const SetText& row, int x, int y) {
    // The edge of a cube is an eighth of the text size, rounded down: 40 gives 5 and 16 gives 2.
    // Without the lower limit, sizes under 8 would give an edge of 0 or less.
    const int cubeSize = row.size < 16 ? 1 : row.size / 8;
    std::vector<Corner> corners;
    for (std::size_t i = 0; i < row.pens.size(); ++i) {
        // Goes through unsigned char so that a code above 127 can't turn negative where char is
        // signed.
        const auto code = static_cast<unsigned char>(row.text[i]);
        const auto glyph = ExpectedGlyphCorners(code, x + row.pens[i], y, cubeSize);
        corners.insert(corners.end(), glyph.begin(), glyph.end());
    }
    return corners;
}

}  // namespace

// DrawString must put every glyph where MeasureString (and so CenterX) believes it is.
TEST(CubeText, WidthsAndPenPositions) {
    // In each row with pens, the width is the last pen plus the size: 245 + 40 = 285 for "Game
    // Start", 5 + 8 = 13 for "AB". A space shares the pen of the letter before it and only pushes
    // the next letter on: B moves from 5 to 7 after one space and to 8 after two. An empty text
    // still measures one full size.
    const SetText rows[] = {
        {"Game Start", 40, 1, 285, {0, 30, 65, 90, 90, 135, 165, 190, 220, 245}},
        {"Option", 40, 1, 155, {}},
        {"exit", 40, 1, 100, {}},
        {"ON", 40, 1, 80, {}},
        {"OFF", 40, 1, 100, {}},
        {"SOUND", 40, 1, 185, {}},
        {"GHOST", 40, 1, 175, {}},
        {"GRID", 40, 1, 120, {}},
        {"A", 40, 1, 40, {0}},
        {"\x09", 40, 1, 40, {0}},
        {"AB", 8, 0, 13, {0, 5}},
        {"A B", 8, 0, 15, {0, 0, 7}},
        {"A  B", 8, 0, 16, {0, 0, 1, 8}},
        {"A'B", 8, 0, 14, {0, 0, 6}},
        {"A ", 40, 1, 40, {0, 0}},
        {" A", 40, 1, 80, {0, 40}},
        {"   ", 8, 0, 10, {0, 1, 2}},
        {"", 40, 1, 40, {}},
        {"", 8, 1, 8, {}},
    };
    for (const SetText& row : rows) {
        SCOPED_TRACE(std::string("\"") + row.text + "\" at size " + std::to_string(row.size) +
                     ", spacing " + std::to_string(row.spacing));
        EXPECT_EQ(CubeText::MeasureString(row.text, row.size, row.spacing), row.width);
        if (row.pens.empty()) continue;
        // Drawn away from the origin, so a pen that ignored x or y would show up as a difference.
        EXPECT_EQ(DrawnCorners(row.text, 100, 50, row.size, row.spacing),
                  ExpectedCorners(row, 100, 50));
    }
}

TEST(CubeText, CenterX) {
    struct Case {
        int left, right;
        const char* text;
        int size, spacing;
        int x;
    };
    // The expected x is left + span / 2 - width / 2, with each half cut towards zero on its own: 0
    // + 320 - 142 = 178 for "Game Start". Halving the difference in one step would give (100 - 13)
    // / 2 = 43 for the third row, not 44. The empty text is centred as if it were 40 wide.
    const Case cases[] = {
        {0, 640, "Game Start", 40, 1, 178},
        {0, 640, "", 40, 1, 300},
        {0, 100, "AB", 8, 0, 44},   // half of the odd width 13 is 6
        {100, 101, "A", 8, 0, 96},  // half of the span 1 is 0
        {20, 5, "A", 8, 0, 9},      // half of the span -15 is -7
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\" between " + std::to_string(c.left) + " and " +
                     std::to_string(c.right));
        EXPECT_EQ(CubeText::CenterX(c.left, c.right, c.text, c.size, c.spacing), c.x);
    }
}

TEST(CubeText, OneCubeIsSixCallsInOrder) {
    // The A's top pixel is row 0, column 4; with size 40 the cube edge is 5 and its shift 2.
    KitCallRecording recording;
    CubeText::DrawString(100, 50, "A", Blue, 40, 1);
    // Must hold before the copy below, which would otherwise read past the end of a shorter log.
    ASSERT_GE(recording.log.size(), 6u);
    const KitCallLog firstCube(recording.log.begin(), recording.log.begin() + 6);
    // Column 4 puts the cube at x = 100 + 4 * 5 = 120. The two squares are the front and back
    // faces, the back one moved 2 right and 2 up; their far ends are the edge plus one, 120 + 5 +
    // 1 = 126. The segments then join matching corners, in the order top left, bottom right,
    // bottom left, top right, with the far corners at 120 + 5 = 125.
    const KitCallLog expected = {
        {"DrawRect", {120, 50, 126, 56, Blue, 0}},    {"DrawRect", {122, 48, 128, 54, Blue, 0}},
        {"DrawSegment", {120, 50, 122, 48, Blue, 1}}, {"DrawSegment", {125, 55, 127, 53, Blue, 1}},
        {"DrawSegment", {120, 55, 122, 53, Blue, 1}}, {"DrawSegment", {125, 50, 127, 48, Blue, 1}},
    };
    EXPECT_EQ(firstCube, expected);
}

TEST(CubeText, OnePixelCubeCollapsesToASquare) {
    KitCallRecording recording;
    CubeText::DrawString(10, 20, ".", Blue, 8, 1);
    // With an edge of 1 the shift, half the edge, is 1 / 2 = 0. So both faces land on the same
    // square and each segment starts and ends on one point, but all six calls are still made.
    // There are only six because the full stop lights a single pixel.
    const KitCallLog expected = {
        {"DrawRect", {13, 27, 15, 29, Blue, 0}},    {"DrawRect", {13, 27, 15, 29, Blue, 0}},
        {"DrawSegment", {13, 27, 13, 27, Blue, 1}}, {"DrawSegment", {14, 28, 14, 28, Blue, 1}},
        {"DrawSegment", {13, 28, 13, 28, Blue, 1}}, {"DrawSegment", {14, 27, 14, 27, Blue, 1}},
    };
    EXPECT_EQ(recording.log, expected);
}

TEST(CubeText, SizesBelowSixteenUseOnePixelCubes) {
    // Zero and negative sizes belong to the rule too: they draw and measure exactly like size 8.
    for (int size = -8; size < 16; ++size) {
        SCOPED_TRACE("size " + std::to_string(size));
        EXPECT_EQ(DrawnCorners("A", 0, 0, size, 1), ExpectedGlyphCorners('A', 0, 0, 1));
        EXPECT_EQ(CubeText::MeasureString("AB", size, 1), 14);
    }
    // 16 is the first size with an edge of 2, which doubles the width of 14 to 28. For 54 the edge
    // is 54 / 8 = 6 and the remainder is dropped, so the width is 6 * 14 = 84.
    EXPECT_EQ(CubeText::MeasureString("AB", 16, 1), 28);
    EXPECT_EQ(CubeText::MeasureString("AB", 54, 1), 84);
}

// Spaces and a null pointer must make no kit call at all, not even an empty one. A null text still
// measures one full size, as the empty string does.
TEST(CubeText, EmptyTextDrawsNothing) {
    KitCallRecording recording;
    CubeText::DrawString(0, 0, "", Blue, 40, 1);
    CubeText::DrawString(0, 0, "   ", Blue, 40, 1);
    CubeText::DrawString(0, 0, nullptr, Blue, 40, 1);
    EXPECT_TRUE(recording.log.empty());
    EXPECT_EQ(CubeText::MeasureString(nullptr, 40, 1), 40);
}

TEST(CubeText, WorksWithoutAnInstance) {
    // The test means something only while no instance exists, so it stops here if one does.
    ASSERT_EQ(GetCubeText(), nullptr);
    EXPECT_EQ(CubeText::MeasureString("GRID", 40, 1), 120);
    EXPECT_FALSE(DrawnCorners("GRID", 0, 100, 40, 1).empty());
}

TEST(CubeFrame, DrawsTheRingOrTheFullField) {
    struct Case {
        const char* name;
        int x1, y1, x2, y2, cell;
        bool all;
        int left, top;                   // where the grid's first cell lies
        std::vector<std::string> cells;  // '#' for a drawn cube
    };
    // Only whole cells count: 64 / 16 = 4 columns and 48 / 16 = 3 rows, and the spans 79 and 63 of
    // the part-cell case give the same 4 by 3. A span of 15 holds no cell, so nothing is drawn,
    // and neither is anything for a cell size of 0. With swapped corners the grid keeps its size
    // but starts at the first corner given and still runs right and down. A single row or column
    // is all ring.
    const Case cases[] = {
        {"ring", 0, 0, 64, 48, 16, CubeFrameRingOnly, 0, 0, {"####", "#..#", "####"}},
        {"full field", 0, 0, 64, 48, 16, CubeFrameEveryCell, 0, 0, {"####", "####", "####"}},
        {"part cells left out",
         10,
         20,
         89,
         83,
         16,
         CubeFrameRingOnly,
         10,
         20,
         {"####", "#..#", "####"}},
        {"corners swapped", 64, 48, 0, 0, 16, CubeFrameRingOnly, 64, 48, {"####", "#..#", "####"}},
        {"one row", 0, 0, 64, 31, 16, CubeFrameRingOnly, 0, 0, {"####"}},
        {"one column", 0, 0, 16, 64, 16, CubeFrameRingOnly, 0, 0, {"#", "#", "#", "#"}},
        {"narrower than a cell", 0, 0, 15, 64, 16, CubeFrameEveryCell, 0, 0, {}},
        {"lower than a cell", 0, 0, 64, 15, 16, CubeFrameEveryCell, 0, 0, {}},
        {"no cell size", 0, 0, 64, 48, 0, CubeFrameEveryCell, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Corner> expected;
        // Expected corners are listed row by row from the top, left to right, and the vector
        // comparison is sensitive to that order.
        for (std::size_t i = 0; i < c.cells.size(); ++i) {
            for (std::size_t j = 0; j < c.cells[i].size(); ++j) {
                const int x = c.left + c.cell * static_cast<int>(j);
                if (c.cells[i][j] == '#')
                    expected.emplace_back(x, c.top + c.cell * static_cast<int>(i));
            }
        }
        KitCallRecording recording;
        CubeText::DrawCubeFrame(c.x1, c.y1, c.x2, c.y2, Blue, c.cell, c.all);
        EXPECT_EQ(CubeCorners(recording.log), expected);
    }
}

// The ring's cubes have the same six calls as a text cube, with the cell size as the edge: 16
// gives a shift of 8 and squares reaching to 16 + 1 = 17. The back face therefore sticks out half
// a cell above and to the right of the area asked for, up to y = -8.
TEST(CubeFrame, CellsAreWholeCubes) {
    KitCallRecording recording;
    CubeText::DrawCubeFrame(0, 0, 16, 16, Blue, 16, CubeFrameRingOnly);
    const KitCallLog expected = {
        {"DrawRect", {0, 0, 17, 17, Blue, 0}},   {"DrawRect", {8, -8, 25, 9, Blue, 0}},
        {"DrawSegment", {0, 0, 8, -8, Blue, 1}}, {"DrawSegment", {16, 16, 24, 8, Blue, 1}},
        {"DrawSegment", {0, 16, 8, 8, Blue, 1}}, {"DrawSegment", {16, 0, 24, -8, Blue, 1}},
    };
    EXPECT_EQ(recording.log, expected);
}
