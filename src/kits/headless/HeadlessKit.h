// The kit without a screen: a scripted keyboard, a virtual clock, scripted or seeded chance,
// and every presented frame available as pixels. Tests and the replay tool drive the real
// program through it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/KitCallLog.h"
#include "replay-format/KeyTimeline.h"

struct HeadlessSetup {
    int frames = 600;  // the window closes at the head of this frame
    KeyTimeline keyChanges;
    std::uint64_t seed = 0;
    std::vector<std::uint64_t> randomValues;  // when not empty, overrides the seed
    int frameCostMs = 0;                      // virtual time each frame's work takes
    int clockStartMs = 0;
    std::optional<int> soundMs;  // how long a started sound plays
    // Where the program counts as installed, for the sound search; the executable's folder
    // when not set.
    std::optional<std::string> programFolder;
    bool failInit = false;
    bool failSelectBackBuffer = false;
    // Frames whose presented picture is wanted, and what to do with it.
    std::function<void(int frame, const Canvas& canvas)> onPresent;
    // The frames that are drawn, asked at the head of each; the others are played without a
    // pixel (FrameIsSeen), and onPresent then sees whatever a drawn frame left. Every frame
    // when not set.
    std::function<bool(int frame)> drawsFrame;
};
// A player that reacts to the game, a recorded game's keys and draws, and a close asked for at
// the head of a frame come through the kit hooks (platform/KitHooks.h), as on every kit: the
// keyboard hook sees the script's keys for the frame, the chance hook the draw the seed or the
// random values give.

struct SoundStartRecord {
    int frame;
    int handle;
    long long timeMs;
};

// Must be called before each run of the program; it also resets the kit's own state.
void SetUpHeadless(HeadlessSetup setup);

// The pass of the frame loop in progress, counted from 0; -1 before the first.
int HeadlessFrame();
// Frames presented so far.
int HeadlessPresentedFrames();
// The virtual clock, unwrapped.
long long HeadlessClockMs();
const std::vector<SoundStartRecord>& HeadlessSoundStarts();
// How many times the game has drawn from chance since the last set-up.
std::size_t HeadlessRandomDraws();
// Whether EndKit ran since the last set-up.
bool HeadlessKitEnded();
// As a player closing the window: from the next PumpWindowMessages on, the kit reports it.
void CloseHeadlessWindow();
