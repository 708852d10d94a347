// Blending one colour over many pixels at a fixed opacity, without a division per channel.
#pragma once

#include <cstdint>

#include "platform/Kit.h"

// Blends its colour over a destination pixel: per channel (src * a + dst * (255 - a) + 127)
// / 255. Red and blue share one 32-bit word as two 16-bit lanes, green takes a lane of its
// own, and the division by 255 becomes (v + 1 + (v >> 8)) >> 8, which equals it for every v
// up to 65534; a lane never exceeds 255 * 255 + 127 = 65152, so lanes cannot spill.
class ColorBlender {
public:
    ColorBlender(Color src, int alpha)
        : keep(static_cast<std::uint32_t>(255 - alpha)),
          redBlue((src & 0x00FF00FFu) * static_cast<std::uint32_t>(alpha) + 0x007F007Fu),
          green(((src >> 8) & 0xFFu) * static_cast<std::uint32_t>(alpha) + 0x7Fu) {}

    Color operator()(Color dst) const {
        const std::uint32_t rb = (dst & 0x00FF00FFu) * keep + redBlue;
        const std::uint32_t g = ((dst >> 8) & 0xFFu) * keep + green;
        return (DivideBy255(rb) & 0x00FF00FFu) | ((DivideBy255(g) & 0xFFu) << 8);
    }

    // The per-channel terms as 16-bit lanes, for the wide paths: src * a + 127 for blue,
    // green and red, and 255 - a.
    std::uint16_t BlueTerm() const { return static_cast<std::uint16_t>(redBlue & 0xFFFF); }
    std::uint16_t GreenTerm() const { return static_cast<std::uint16_t>(green); }
    std::uint16_t RedTerm() const { return static_cast<std::uint16_t>(redBlue >> 16); }
    std::uint16_t Keep() const { return static_cast<std::uint16_t>(keep); }

private:
    static std::uint32_t DivideBy255(std::uint32_t lanes) {
        return (lanes + 0x00010001u + ((lanes >> 8) & 0x00FF00FFu)) >> 8;
    }

    std::uint32_t keep;
    std::uint32_t redBlue;
    std::uint32_t green;
};

// Blends the colour over count pixels in a row, the same bit for bit as one pixel at a time.
void BlendRun(Color* pixels, int count, const ColorBlender& blend);
