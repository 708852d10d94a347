// The page's own program sees here what the web kit hands the game, and may change it: it
// records every game, and hands a watched replay's keys and draws to the game. Without hooks
// the kit plays as it always has.
#pragma once

#include <cstdint>

struct PageKitHooks {
    // At the head of every pass of the frame loop; true ends the game there.
    bool (*passBegins)() = nullptr;
    // Each keyboard snapshot just before the game gets it; the hook may change it.
    void (*keyboardRead)(std::uint8_t* keys) = nullptr;
    // Each chance draw among 0..n with the value drawn; the game gets what the hook returns.
    int (*randomDrawn)(int n, int value) = nullptr;
};

void SetPageKitHooks(const PageKitHooks& hooks);
const PageKitHooks& GetPageKitHooks();
