// When a held menu key acts again: every key acts in the frame it goes down, and each screen
// adds its own rhythm for holding it.
#pragma once

// Acts in the first frame of a press and in every frame from firstRepeatFrame on.
constexpr bool ActsEveryFrameFrom(int heldFrames, int firstRepeatFrame) {
    return heldFrames == 1 || heldFrames >= firstRepeatFrame;
}

// Acts in the first frame of a press, then in every frame after waitFrames whose hold count
// is a multiple of periodFrames.
constexpr bool ActsPeriodicallyAfter(int heldFrames, int waitFrames, int periodFrames) {
    return heldFrames == 1 || (heldFrames > waitFrames && heldFrames % periodFrames == 0);
}

static_assert(!ActsEveryFrameFrom(0, 30) && ActsEveryFrameFrom(1, 30));
static_assert(!ActsEveryFrameFrom(29, 30) && ActsEveryFrameFrom(30, 30));
static_assert(!ActsPeriodicallyAfter(0, 30, 5) && ActsPeriodicallyAfter(1, 30, 5));
static_assert(!ActsPeriodicallyAfter(30, 30, 5) && !ActsPeriodicallyAfter(34, 30, 5));
static_assert(ActsPeriodicallyAfter(35, 30, 5) && ActsPeriodicallyAfter(40, 30, 5));
