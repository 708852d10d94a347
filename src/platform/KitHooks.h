// What a program attaches to the kit it runs on, to watch and steer what the kit hands the
// game: the recorder records through these hooks, a playback hands the game a recording's keys
// and draws through them, and the headless runner's live players steer through them. Every kit
// calls them at the same three points (tests/kits/conformance checks it), so one attachment
// serves the window, the page and the headless kit alike. The game itself never attaches any,
// so a plain run of the game is untouched by them.
#pragma once

#include <cstdint>
#include <functional>

struct KitHooks {
    // Frames: at the head of every pass of the frame loop, in PumpWindowMessages; true ends
    // the game there, as a closed window does.
    std::function<bool()> passBegins;
    // Live keys: each keyboard snapshot (KeyCount bytes) just before the game gets it; the
    // hook may change it.
    std::function<void(std::uint8_t* keys)> keyboardRead;
    // Chance: each draw among 0..n with the value the kit drew; the game gets what the hook
    // returns.
    std::function<int(int n, int value)> randomDrawn;
};

// Attaches these hooks in place of any attached before; empty hooks detach them all.
void AttachKitHooks(KitHooks hooks);
const KitHooks& AttachedKitHooks();

// The kits' side: each applies the attached hook, if any, at its point.
bool HookedPassEnds();
void HookKeyboardRead(std::uint8_t* keys);
int HookedDraw(int n, int value);
