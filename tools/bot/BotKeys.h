// Key scripts of a made-up player, for soak tests and throughput measurements: plausible
// presses and holds, chosen by a seeded generator so every script can be replayed.
#pragma once

#include <cstdint>
#include <vector>

#include "kits/headless/HeadlessKit.h"

enum class BotStyle {
    Player,    // starts a game and plays it: moves, turns, drops, holds, the odd pause
    Storm,     // anything at all: menus, many keys at once, long holds
    Stacker,   // starts a game and places piece after piece with a hard drop, clearing rows
    Wanderer,  // flips switches on the option screen first, then stacks and flips them again
    Planner,   // only starts the game: a PlanningBot then plays it, watching the well
};

KeyTimeline BotKeyScript(std::uint64_t seed, int frames, BotStyle style);
