// The kit's millisecond clock taken from a page's monotonic clock, which counts fractional
// milliseconds from the page's load and never wraps.
#pragma once

#include <cmath>
#include <cstdint>

// Whole milliseconds in 31 bits, as on the desktop: after about 24.8 days the reading starts
// again from 0, and the game's pacing already measures every interval across that wrap.
inline int ThirtyOneBitMs(double monotonicMs) {
    constexpr std::uint64_t ThirtyOneBits = 0x7FFFFFFF;
    if (!(monotonicMs > 0.0)) return 0;
    return static_cast<int>(static_cast<std::uint64_t>(std::floor(monotonicMs)) & ThirtyOneBits);
}
