// Which key each XInput gamepad control stands for: the same keys as the desktop's gamepads.
#pragma once

#include <windows.h>
// After windows.h, whose types it uses.
#include <xinput.h>

#include <array>
#include <cstdint>

#include "platform/KeyPositions.h"
#include "platform/StickDirection.h"

struct XInputButtonKey {
    WORD button;
    std::uint8_t code;
};

// A is the clockwise turn and B the other, where the thumb rests; either shoulder holds.
inline constexpr std::array<XInputButtonKey, 10> XInputButtonKeys{{
    {XINPUT_GAMEPAD_DPAD_UP, KeyCodeOfWebCode("ArrowUp")},
    {XINPUT_GAMEPAD_DPAD_DOWN, KeyCodeOfWebCode("ArrowDown")},
    {XINPUT_GAMEPAD_DPAD_LEFT, KeyCodeOfWebCode("ArrowLeft")},
    {XINPUT_GAMEPAD_DPAD_RIGHT, KeyCodeOfWebCode("ArrowRight")},
    {XINPUT_GAMEPAD_A, KeyCodeOfWebCode("KeyX")},
    {XINPUT_GAMEPAD_B, KeyCodeOfWebCode("KeyZ")},
    {XINPUT_GAMEPAD_LEFT_SHOULDER, KeyCodeOfWebCode("KeyC")},
    {XINPUT_GAMEPAD_RIGHT_SHOULDER, KeyCodeOfWebCode("KeyC")},
    {XINPUT_GAMEPAD_START, KeyCodeOfWebCode("Enter")},
    {XINPUT_GAMEPAD_BACK, KeyCodeOfWebCode("Escape")},
}};

// XInput's stick y grows upwards; the shared thresholds take y growing downwards, as SDL
// gives it, on the same -32768..32767 scale.
constexpr StickDirection NextXInputStickDirection(StickDirection held, int x, int upwardY) {
    return NextStickDirection(held, x, -upwardY);
}

static_assert(NextXInputStickDirection(StickDirection::None, 0, 32767) == StickDirection::Up);
static_assert(NextXInputStickDirection(StickDirection::None, 0, -32768) == StickDirection::Down);
