// RandomUpTo in a page, seeded in InitKit from the browser's cryptographic randomness and the
// clock, or with a challenge's seed: then the pieces are the challenge's, as on the desktop.
#include "kits/web/WebRandom.h"

#include <emscripten/emscripten.h>

#include <array>
#include <cstdint>

#include "kits/web/WebPage.h"
#include "platform/Kit.h"
#include "platform/KitHooks.h"
#include "platform/RandomSource.h"

namespace {
RandomSource chance;
}

void SeedRandomFromPage() {
    if (const auto challenge = AttachedKitHooks().challengeSeed) {
        chance.Seed(*challenge);
        return;
    }
    std::array<std::uint32_t, 2> words{};
    vorblex_page_random_words(words.data(), static_cast<int>(words.size()));
    const auto microseconds = static_cast<std::uint64_t>(emscripten_get_now() * 1000.0);
    chance.Seed(((static_cast<std::uint64_t>(words[0]) << 32) | words[1]) ^ microseconds);
}

int RandomUpTo(int n) {
    const int value = chance.UpTo(n);
    return HookedDraw(n, value);
}
