// The browser's standard gamepad layout in the terms every kit shares (platform/PadButtons.h),
// which say what key each button gives; and a browser's stick on the shared stick's scale.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>

#include "platform/PadButtons.h"

// The standard layout's buttons by their index: A 0, B 1, X 2, Y 3, the shoulders 4 and 5, the
// triggers 6 and 7, Back 8, Start 9, the stick presses 10 and 11, the D-pad 12 to 15 (up, down,
// left, right) and Home 16.
inline constexpr std::array<PadButton, 17> StandardPadButtons{{
    PadButton::A,
    PadButton::B,
    PadButton::X,
    PadButton::Y,
    PadButton::LeftShoulder,
    PadButton::RightShoulder,
    PadButton::LeftTrigger,
    PadButton::RightTrigger,
    PadButton::Back,
    PadButton::Start,
    PadButton::LeftStickPress,
    PadButton::RightStickPress,
    PadButton::DpadUp,
    PadButton::DpadDown,
    PadButton::DpadLeft,
    PadButton::DpadRight,
    PadButton::Home,
}};

// The stick is one more control, numbered after every button a pad can report.
constexpr int StandardStickControl = 32;

// The key code of the standard layout's button at this index, or 0 for one that does nothing.
constexpr int KeyCodeOfStandardButton(int index) {
    if (index < 0 || index >= static_cast<int>(StandardPadButtons.size())) return 0;
    return KeyCodeOfPadButton(StandardPadButtons[static_cast<std::size_t>(index)]);
}

// A browser gives a stick's axis from -1 to 1; the desktop's thresholds are on SDL's scale.
inline int StickAxisOnDesktopScale(double axis) {
    constexpr double FullReach = 32767.0;
    if (std::isnan(axis)) return 0;
    const double clamped = axis < -1.0 ? -1.0 : (axis > 1.0 ? 1.0 : axis);
    return static_cast<int>(std::lround(clamped * FullReach));
}

static_assert(KeyCodeOfStandardButton(0) == GameKeyCode("X"));
static_assert(KeyCodeOfStandardButton(3) == 0);
