// What a program attaches to the kit it runs on, to watch and steer what the kit hands the
// game: the recorder records through these hooks, a playback hands the game a recording's keys
// and draws through them, and the headless runner's live players steer through them. Every kit
// calls the frames', keys' and chance's hooks at the same three points (tests/kits/conformance
// checks it), so one attachment serves the window, the page and the headless kit alike. The
// game itself never attaches any, so a plain run of the game is untouched by them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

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
    // Chance's seed: a challenge game, whose pieces are the same in every game of the
    // challenge. The window's kit seeds its chance with it when it starts (InitKit), instead
    // of the clocks, so it must be attached before. (The headless kit takes its seed from its
    // setup.)
    std::optional<std::uint64_t> challengeSeed;
    // Sight: true at the head of a pass (after passBegins) whose frame must be drawn even where
    // the kit would show it to nobody, because it stays on screen once the game is over: the
    // last frame of a recording watched as fast as it goes. Only a kit that leaves frames
    // undrawn asks.
    std::function<bool()> passStaysShown;
};

// Attaches these hooks in place of any attached before; empty hooks detach them all.
void AttachKitHooks(KitHooks hooks);
const KitHooks& AttachedKitHooks();

// The kits' side: each applies the attached hook, if any, at its point.
bool HookedPassEnds();
void HookKeyboardRead(std::uint8_t* keys);
int HookedDraw(int n, int value);
bool HookedPassStaysShown();
