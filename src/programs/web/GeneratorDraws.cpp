// The page's generator laid open, so that the browser test can compare its draws with the
// native runner's: a challenge's pieces are only the same everywhere if these are. A generator
// of its own, so asking it never touches the game's chance.
#include <cstdint>

#include "platform/RandomSource.h"

namespace {
RandomSource generator;
}

// The seed in two halves: a page's numbers hold 53 bits, not 64.
extern "C" void vorblex_generator_seed(std::uint32_t high, std::uint32_t low) {
    generator.Seed(static_cast<std::uint64_t>(high) << 32 | low);
}

// A draw among 0..n, as RandomUpTo(n) makes it.
extern "C" int vorblex_generator_up_to(int n) { return generator.UpTo(n); }
