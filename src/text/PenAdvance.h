// Where each character of a text is set: the one rule that drawing, measuring and centring
// share, so the three can never disagree.
#pragma once

// The edge of one glyph cube for a text size: an eighth of it, never less than a pixel.
int CubeSizeFor(int size);

// How far the pen moves from the character `previous` to the character `next`. Glyphs are
// set proportionally: next's first lit column lands `spacing` cubes after previous's last one.
int PenAdvance(unsigned char previous, unsigned char next, int cubeSize, int spacing);

// Calls place(pen, code) for every character of text, in order, with the pen (the x of the
// glyph cell's column 0) starting at startPen. Returns the pen of the last character, or
// startPen for an empty text.
template <class Place>
int WalkPens(const char* text, int startPen, int cubeSize, int spacing, Place place) {
    int pen = startPen;
    if (text == nullptr) return pen;
    for (const char* at = text; *at != '\0'; ++at) {
        const auto code = static_cast<unsigned char>(*at);
        if (at != text)
            pen += PenAdvance(static_cast<unsigned char>(at[-1]), code, cubeSize, spacing);
        place(pen, code);
    }
    return pen;
}
