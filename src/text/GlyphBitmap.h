// The built-in 8 x 8 glyphs that every piece of text is drawn from.
#pragma once

#include <array>
#include <cstdint>

constexpr int GlyphColumns = 8;
constexpr int GlyphRowCount = 8;

// One byte per glyph row, row 0 at the top; bit 7 is column 0, the leftmost.
using GlyphRows = std::array<std::uint8_t, GlyphRowCount>;

// The glyph of a character code. Codes without a glyph of their own (including every code
// of 128 and above) give the empty glyph.
const GlyphRows& GlyphOf(unsigned char code);

bool IsGlyphPixelLit(const GlyphRows& glyph, int row, int column);

// Every column lit in some row, as a byte laid out like one glyph row.
std::uint8_t LitColumns(const GlyphRows& glyph);
