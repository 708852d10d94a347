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

// A chosen value (a random-values file, a recording) taken as a draw among 0..n: its remainder,
// so that any whole number is a valid draw; 0 for n < 0.
constexpr int ScriptedDraw(std::uint64_t value, int n) {
    return n < 0 ? 0 : static_cast<int>(value % (static_cast<std::uint64_t>(n) + 1));
}
