// RandomUpTo for the windowed game, seeded from the clocks in InitKit.
#include "kits/sdl/SdlRandom.h"

#include <SDL_timer.h>

#include <chrono>

#include "platform/Kit.h"
#include "platform/KitHooks.h"
#include "platform/RandomSource.h"

namespace {
RandomSource chance;
}

void SeedRandomFromClock() {
    const auto wallTicks = std::chrono::system_clock::now().time_since_epoch().count();
    chance.Seed(static_cast<std::uint64_t>(wallTicks) ^ SDL_GetPerformanceCounter());
}

int RandomUpTo(int n) {
    const int value = chance.UpTo(n);
    return HookedDraw(n, value);
}
