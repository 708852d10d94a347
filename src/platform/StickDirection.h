// Which arrow a gamepad's stick gives: one at a time, with a dead zone and hysteresis.
#pragma once

#include <array>

#include "platform/GameKeys.h"

enum class StickDirection { None, Left, Right, Up, Down };

// SDL's stick axes run from -32768 to 32767, y growing downwards. A direction is taken when
// the stick reaches half way towards it and let go only when the stick falls back below a
// third, so a stick resting near either mark does not chatter.
constexpr int StickTakeReach = 16'000;
constexpr int StickLetGoReach = 10'000;
// Moving round to a neighbouring direction takes this much more reach than the held one has,
// so a stick held on a diagonal keeps the direction it came from.
constexpr int StickSwitchMargin = 8'000;

constexpr int StickReach(StickDirection direction, int x, int y) {
    switch (direction) {
        case StickDirection::Left:
            return -x;
        case StickDirection::Right:
            return x;
        case StickDirection::Up:
            return -y;
        case StickDirection::Down:
            return y;
        case StickDirection::None:
            break;
    }
    return 0;
}

constexpr StickDirection FurthestStickDirection(int x, int y) {
    constexpr std::array<StickDirection, 4> Directions{StickDirection::Left, StickDirection::Right,
                                                       StickDirection::Up, StickDirection::Down};
    StickDirection furthest = Directions[0];
    for (const StickDirection direction : Directions) {
        if (StickReach(direction, x, y) > StickReach(furthest, x, y)) furthest = direction;
    }
    return furthest;
}

// The direction the stick gives at (x, y), given the one it gave before.
constexpr StickDirection NextStickDirection(StickDirection held, int x, int y) {
    const StickDirection furthest = FurthestStickDirection(x, y);
    const int furthestReach = StickReach(furthest, x, y);
    const bool stillHeld =
        held != StickDirection::None && StickReach(held, x, y) >= StickLetGoReach;
    if (stillHeld) {
        const bool overtaken = furthest != held && furthestReach >= StickTakeReach &&
                               furthestReach > StickReach(held, x, y) + StickSwitchMargin;
        return overtaken ? furthest : held;
    }
    return furthestReach >= StickTakeReach ? furthest : StickDirection::None;
}

// The stick stands for the arrow keys, on every kit.
constexpr int KeyCodeOfStick(StickDirection direction) {
    switch (direction) {
        case StickDirection::Left:
            return GameKeyCode("Left");
        case StickDirection::Right:
            return GameKeyCode("Right");
        case StickDirection::Up:
            return GameKeyCode("Up");
        case StickDirection::Down:
            return GameKeyCode("Down");
        case StickDirection::None:
            break;
    }
    return 0;
}
