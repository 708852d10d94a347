// Blending one colour over many pixels at a fixed opacity, without a division per channel.
#pragma once

#include <cstdint>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define VORBLEX_HAS_SSE2 1
#endif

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

private:
    static std::uint32_t DivideBy255(std::uint32_t lanes) {
        return (lanes + 0x00010001u + ((lanes >> 8) & 0x00FF00FFu)) >> 8;
    }

    friend void BlendRun(Color* pixels, int count, const ColorBlender& blend);

    std::uint32_t keep;
    std::uint32_t redBlue;
    std::uint32_t green;
};

// Blends the colour over count pixels in a row. With SSE2, eight pixels at a time in 16-bit
// lanes (every lane stays below 65536, as above), dividing by 255 as (v * 0x8081) >> 23,
// which is exact for every 16-bit v; the result is the same bit for bit. Screens are mostly
// large areas of one colour, so eight pixels equal to the eight before reuse their result.
inline void BlendRun(Color* pixels, int count, const ColorBlender& blend) {
    int i = 0;
#ifdef VORBLEX_HAS_SSE2
    const auto lane = [](std::uint32_t value) { return static_cast<short>(value & 0xFFFF); };
    // One pixel's channels from the low byte up: blue, green, red, and an unused byte.
    const __m128i add =
        _mm_setr_epi16(lane(blend.redBlue), lane(blend.green), lane(blend.redBlue >> 16), 127,
                       lane(blend.redBlue), lane(blend.green), lane(blend.redBlue >> 16), 127);
    const __m128i keep = _mm_set1_epi16(static_cast<short>(blend.keep));
    const __m128i reciprocal = _mm_set1_epi16(static_cast<short>(0x8081));
    const __m128i zero = _mm_setzero_si128();
    auto blendHalf = [&](__m128i channels) {
        const __m128i v = _mm_add_epi16(_mm_mullo_epi16(channels, keep), add);
        return _mm_srli_epi16(_mm_mulhi_epu16(v, reciprocal), 7);
    };
    auto blendFour = [&](__m128i four) {
        return _mm_packus_epi16(blendHalf(_mm_unpacklo_epi8(four, zero)),
                                blendHalf(_mm_unpackhi_epi8(four, zero)));
    };
    auto same = [](__m128i a, __m128i b) {
        return _mm_movemask_epi8(_mm_cmpeq_epi32(a, b)) == 0xFFFF;
    };
    __m128i lastIn[2] = {zero, zero};
    __m128i lastOut[2] = {blendFour(zero), blendFour(zero)};
    for (; i + 8 <= count; i += 8) {
        auto* at = reinterpret_cast<__m128i*>(pixels + i);
        const __m128i first = _mm_loadu_si128(at), second = _mm_loadu_si128(at + 1);
        if (!same(first, lastIn[0]) || !same(second, lastIn[1])) {
            lastIn[0] = first;
            lastIn[1] = second;
            lastOut[0] = blendFour(first);
            lastOut[1] = blendFour(second);
        }
        _mm_storeu_si128(at, lastOut[0]);
        _mm_storeu_si128(at + 1, lastOut[1]);
    }
    for (; i + 4 <= count; i += 4) {
        auto* at = reinterpret_cast<__m128i*>(pixels + i);
        _mm_storeu_si128(at, blendFour(_mm_loadu_si128(at)));
    }
#endif
    for (; i < count; ++i) pixels[i] = blend(pixels[i]);
}
