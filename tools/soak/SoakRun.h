// One soak game: the real program on the headless kit, played by the made-up player from a
// seed, with every frame checked against the game's invariants.
#pragma once

#include <cstdint>
#include <string>

#include "app/spine/FrameLoop.h"
#include "bot/BotKeys.h"

struct SoakGame {
    std::uint64_t seed = 0;
    int frames = 0;  // the window closes at the head of this frame unless the game ends first
    BotStyle style = BotStyle::Player;
    int clockStartMs = 0;
    int frameCostMs = 0;  // virtual time each frame's work takes
    bool drawn = true;    // false plays every frame unseen, as a replay checked is played
};

struct SoakOutcome {
    int framesStepped = 0;
    int draws = 0;
    int score = 0;
    int exitCode = 0;
    bool kitEnded = false;
    std::string failure;  // empty when every frame kept every rule and the run ended cleanly
};

// alsoOnStep, when given, sees every scene step after the checker.
SoakOutcome RunSoakGame(const SoakGame& game, SceneStepWatcher alsoOnStep = {});

// The n-th game of a soak: every bot style gets its share of seeds, some games see the clock
// wrap, and some have frames too slow for their slots.
SoakGame SoakGameFor(std::uint64_t n, int frames);
