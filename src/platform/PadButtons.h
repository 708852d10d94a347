// The standard pad's buttons, named once for every kit, and the one table of the game keys they
// give. Each kit translates only its own API's button constants into PadButton (SDL's in
// kits/sdl/SdlPadButtons.h, XInput's in kits/win32/XInputPadButtons.h, the browser's standard
// layout in kits/web/StandardPadButtons.h), so every kit's gamepads play alike.
#pragma once

#include <array>
#include <cstdint>

#include "platform/GameKeys.h"

// The buttons of the standard pad (the layout SDL, XInput and the browsers share), and None for
// a control a kit reports that is not one of them.
enum class PadButton : std::uint8_t {
    None,
    A,
    B,
    X,
    Y,
    LeftShoulder,
    RightShoulder,
    LeftTrigger,
    RightTrigger,
    Back,
    Start,
    LeftStickPress,
    RightStickPress,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Home,
};

struct PadButtonKey {
    PadButton button;
    std::uint8_t code;
};

// A is the clockwise turn and B the other, where the thumb rests; either shoulder holds. The
// other buttons give no key.
inline constexpr std::array<PadButtonKey, 10> PadButtonKeys{{
    {PadButton::DpadUp, GameKeyCode("Up")},
    {PadButton::DpadDown, GameKeyCode("Down")},
    {PadButton::DpadLeft, GameKeyCode("Left")},
    {PadButton::DpadRight, GameKeyCode("Right")},
    {PadButton::A, GameKeyCode("X")},
    {PadButton::B, GameKeyCode("Z")},
    {PadButton::LeftShoulder, GameKeyCode("C")},
    {PadButton::RightShoulder, GameKeyCode("C")},
    {PadButton::Start, GameKeyCode("Enter")},
    {PadButton::Back, GameKeyCode("Escape")},
}};

// The key code a pad button gives, or 0 for a button that does nothing.
constexpr int KeyCodeOfPadButton(PadButton button) {
    for (const PadButtonKey& pair : PadButtonKeys) {
        if (pair.button == button) return pair.code;
    }
    return 0;
}

// A misspelt key name would leave its button dead.
constexpr bool EveryPadButtonHasAKey() {
    for (const PadButtonKey& pair : PadButtonKeys) {
        if (pair.code == 0) return false;
    }
    return true;
}
static_assert(EveryPadButtonHasAKey());
static_assert(KeyCodeOfPadButton(PadButton::None) == 0);
static_assert(KeyCodeOfPadButton(PadButton::Y) == 0);
