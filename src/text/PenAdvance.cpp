// The pen advance between two neighbouring characters.
#include "text/PenAdvance.h"

#include <algorithm>
#include <bit>

#include "text/GlyphBitmap.h"

namespace {

constexpr unsigned char SpaceCode = ' ';

// Column indices run from bit 7 (column 0) down to bit 0 (column 7).
int FirstLitColumn(std::uint8_t litColumns) { return std::countl_zero(litColumns); }
int LastLitColumn(std::uint8_t litColumns) {
    return GlyphColumns - 1 - std::countr_zero(litColumns);
}

}  // namespace

int CubeSizeFor(int size) { return std::max(size / 8, 1); }

int PenAdvance(unsigned char previous, unsigned char next, int cubeSize, int spacing) {
    // A space adds one cube of its own, whatever follows it.
    int advance = previous == SpaceCode ? cubeSize : 0;
    const std::uint8_t nextColumns = LitColumns(GlyphOf(next));
    if (nextColumns == 0) return advance;
    const std::uint8_t previousColumns = LitColumns(GlyphOf(previous));
    // After an empty glyph the next one starts a full cell further on.
    const int previousReach =
        previousColumns == 0 ? GlyphColumns : LastLitColumn(previousColumns) + 1;
    advance += cubeSize * (spacing + previousReach);
    return advance - cubeSize * FirstLitColumn(nextColumns);
}
