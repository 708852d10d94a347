// Tools that run the game in its window (the recorder, the windowed replay) see here what the
// kit hands the game, and may change it. The game itself never sets these hooks, so a plain
// run of the game is untouched by them.
#pragma once

#include <cstdint>
#include <optional>

struct WindowKitHooks {
    // At the head of every pass of the frame loop; true closes the window there.
    bool (*passBegins)() = nullptr;
    // Each keyboard snapshot just before the game gets it; the hook may change it.
    void (*keyboardRead)(std::uint8_t* keys) = nullptr;
    // Each chance draw among 0..n with the value drawn; the game gets what the hook returns.
    int (*randomDrawn)(int n, int value) = nullptr;
    // A challenge game: chance is seeded with this instead of the clocks, so the game gets the
    // same pieces as every other game of the challenge.
    std::optional<std::uint64_t> challengeSeed;
};

void SetWindowKitHooks(const WindowKitHooks& hooks);
const WindowKitHooks& GetWindowKitHooks();
