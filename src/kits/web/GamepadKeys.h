// Which key each control of a browser gamepad stands for, in the browser's standard button
// layout: the same keys as the desktop's gamepads give.
#pragma once

#include <array>
#include <cmath>

#include "platform/KeyPositions.h"
#include "platform/StickDirection.h"

struct StandardButtonKey {
    int button;
    int code;
};

// The standard layout numbers A 0, B 1, the shoulders 4 and 5, Back 8, Start 9 and the D-pad
// 12 to 15 (up, down, left, right). A is the clockwise turn and B the other, as on the desktop.
inline constexpr std::array<StandardButtonKey, 10> StandardButtonKeys{{
    {12, KeyCodeOfWebCode("ArrowUp")},
    {13, KeyCodeOfWebCode("ArrowDown")},
    {14, KeyCodeOfWebCode("ArrowLeft")},
    {15, KeyCodeOfWebCode("ArrowRight")},
    {0, KeyCodeOfWebCode("KeyX")},
    {1, KeyCodeOfWebCode("KeyZ")},
    {4, KeyCodeOfWebCode("KeyC")},
    {5, KeyCodeOfWebCode("KeyC")},
    {9, KeyCodeOfWebCode("Enter")},
    {8, KeyCodeOfWebCode("Escape")},
}};

// The stick is one more control, numbered after every button a pad can report.
constexpr int StandardStickControl = 32;

constexpr int KeyCodeOfStandardButton(int button) {
    for (const StandardButtonKey& pair : StandardButtonKeys) {
        if (pair.button == button) return pair.code;
    }
    return 0;
}

// A browser gives a stick's axis from -1 to 1; the desktop's thresholds are on SDL's scale.
inline int StickAxisOnDesktopScale(double axis) {
    constexpr double FullReach = 32767.0;
    if (std::isnan(axis)) return 0;
    const double clamped = axis < -1.0 ? -1.0 : (axis > 1.0 ? 1.0 : axis);
    return static_cast<int>(std::lround(clamped * FullReach));
}

static_assert(KeyCodeOfStandardButton(0) != 0);
static_assert(KeyCodeOfStandardButton(3) == 0);
