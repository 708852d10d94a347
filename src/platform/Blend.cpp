// Wide blending of translucent runs. Each path works in 16-bit lanes, one per channel (every
// lane stays below 65536), and divides by 255 as (v * 0x8081) >> 23, which is exact for every
// 16-bit v. Screens are mostly large areas of one colour, so a block of pixels equal to the
// block before reuses its result. Whatever a wide path leaves over goes one pixel at a time.
#include "platform/Blend.h"

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define VORBLEX_HAS_SSE2 1
#endif
#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define VORBLEX_HAS_AVX2_PATH 1
#endif

namespace {

#ifdef VORBLEX_HAS_SSE2
// The unused top byte of a pixel blends to 0 with a term of 127.
constexpr std::uint16_t UnusedTerm = 127;

// Four pixels at a time; returns how many pixels it blended.
int BlendRunSse2(Color* pixels, int count, const ColorBlender& blend) {
    const auto term = [](std::uint16_t value) { return static_cast<short>(value); };
    const __m128i add = _mm_setr_epi16(term(blend.BlueTerm()), term(blend.GreenTerm()),
                                       term(blend.RedTerm()), UnusedTerm, term(blend.BlueTerm()),
                                       term(blend.GreenTerm()), term(blend.RedTerm()), UnusedTerm);
    const __m128i keep = _mm_set1_epi16(term(blend.Keep()));
    const __m128i reciprocal = _mm_set1_epi16(static_cast<short>(0x8081));
    const __m128i zero = _mm_setzero_si128();
    auto half = [&](__m128i channels) {
        const __m128i v = _mm_add_epi16(_mm_mullo_epi16(channels, keep), add);
        return _mm_srli_epi16(_mm_mulhi_epu16(v, reciprocal), 7);
    };
    auto four = [&](__m128i in) {
        return _mm_packus_epi16(half(_mm_unpacklo_epi8(in, zero)),
                                half(_mm_unpackhi_epi8(in, zero)));
    };
    __m128i lastIn = zero, lastOut = four(zero);
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        auto* at = reinterpret_cast<__m128i*>(pixels + i);
        const __m128i in = _mm_loadu_si128(at);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(in, lastIn)) != 0xFFFF) {
            lastIn = in;
            lastOut = four(in);
        }
        _mm_storeu_si128(at, lastOut);
    }
    return i;
}
#endif

#ifdef VORBLEX_HAS_AVX2_PATH
#define VORBLEX_AVX2 __attribute__((target("avx2")))

struct Avx2Terms {
    __m256i add, keep, reciprocal, zero;
};

VORBLEX_AVX2 __m256i BlendHalfAvx2(__m256i channels, const Avx2Terms& terms) {
    const __m256i v = _mm256_add_epi16(_mm256_mullo_epi16(channels, terms.keep), terms.add);
    return _mm256_srli_epi16(_mm256_mulhi_epu16(v, terms.reciprocal), 7);
}

// Unpacking and packing both work within each 128-bit half, so the order comes back.
VORBLEX_AVX2 __m256i BlendEightAvx2(__m256i in, const Avx2Terms& terms) {
    return _mm256_packus_epi16(BlendHalfAvx2(_mm256_unpacklo_epi8(in, terms.zero), terms),
                               BlendHalfAvx2(_mm256_unpackhi_epi8(in, terms.zero), terms));
}

// Eight pixels at a time, on processors that have AVX2; returns how many pixels it blended.
VORBLEX_AVX2 int BlendRunAvx2(Color* pixels, int count, const ColorBlender& blend) {
    const auto term = [](std::uint16_t value) { return static_cast<short>(value); };
    const short b = term(blend.BlueTerm()), g = term(blend.GreenTerm()), r = term(blend.RedTerm()),
                x = UnusedTerm;
    const Avx2Terms terms{_mm256_setr_epi16(b, g, r, x, b, g, r, x, b, g, r, x, b, g, r, x),
                          _mm256_set1_epi16(term(blend.Keep())),
                          _mm256_set1_epi16(static_cast<short>(0x8081)), _mm256_setzero_si256()};
    __m256i lastIn = terms.zero, lastOut = BlendEightAvx2(terms.zero, terms);
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        auto* at = reinterpret_cast<__m256i*>(pixels + i);
        const __m256i in = _mm256_loadu_si256(at);
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(in, lastIn)) != -1) {
            lastIn = in;
            lastOut = BlendEightAvx2(in, terms);
        }
        _mm256_storeu_si256(at, lastOut);
    }
    return i;
}

bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

}  // namespace

void BlendRun(Color* pixels, int count, const ColorBlender& blend) {
    int i = 0;
#ifdef VORBLEX_HAS_AVX2_PATH
    if (HasAvx2()) i = BlendRunAvx2(pixels, count, blend);
#endif
#ifdef VORBLEX_HAS_SSE2
    i += BlendRunSse2(pixels + i, count - i, blend);
#endif
    for (; i < count; ++i) pixels[i] = blend(pixels[i]);
}
