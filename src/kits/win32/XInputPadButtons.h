// XInput's names for the standard pad's buttons: the Windows kit's gamepads in the terms every
// kit shares (platform/PadButtons.h), which say what key each gives; and XInput's stick on the
// shared stick's scale.
#pragma once

#include <windows.h>
// After windows.h, whose types it uses.
#include <xinput.h>

#include <array>

#include "platform/PadButtons.h"
#include "platform/StickDirection.h"

struct XInputPadButton {
    WORD bit;
    PadButton button;
};

// Every button bit XInput reports in XINPUT_GAMEPAD.wButtons.
inline constexpr std::array<XInputPadButton, 14> XInputPadButtons{{
    {XINPUT_GAMEPAD_DPAD_UP, PadButton::DpadUp},
    {XINPUT_GAMEPAD_DPAD_DOWN, PadButton::DpadDown},
    {XINPUT_GAMEPAD_DPAD_LEFT, PadButton::DpadLeft},
    {XINPUT_GAMEPAD_DPAD_RIGHT, PadButton::DpadRight},
    {XINPUT_GAMEPAD_START, PadButton::Start},
    {XINPUT_GAMEPAD_BACK, PadButton::Back},
    {XINPUT_GAMEPAD_LEFT_THUMB, PadButton::LeftStickPress},
    {XINPUT_GAMEPAD_RIGHT_THUMB, PadButton::RightStickPress},
    {XINPUT_GAMEPAD_LEFT_SHOULDER, PadButton::LeftShoulder},
    {XINPUT_GAMEPAD_RIGHT_SHOULDER, PadButton::RightShoulder},
    {XINPUT_GAMEPAD_A, PadButton::A},
    {XINPUT_GAMEPAD_B, PadButton::B},
    {XINPUT_GAMEPAD_X, PadButton::X},
    {XINPUT_GAMEPAD_Y, PadButton::Y},
}};

// XInput's stick y grows upwards; the shared thresholds take y growing downwards, as SDL
// gives it, on the same -32768..32767 scale.
constexpr StickDirection NextXInputStickDirection(StickDirection held, int x, int upwardY) {
    return NextStickDirection(held, x, -upwardY);
}

static_assert(NextXInputStickDirection(StickDirection::None, 0, 32767) == StickDirection::Up);
static_assert(NextXInputStickDirection(StickDirection::None, 0, -32768) == StickDirection::Down);
