// The kit's random integers: a small, fast generator with the same sequence on every
// platform, so a seeded headless run replays the same game anywhere.
#pragma once

#include <cstdint>

class RandomSource {
public:
    void Seed(std::uint64_t seed) { state = seed; }
    // Uniform in 0..n inclusive, without modulo bias; 0 for n <= 0.
    int UpTo(int n);

private:
    std::uint64_t Next();
    std::uint64_t state = 0;
};
