// SDL's names for the standard pad's buttons: the window kit's gamepads in the terms every kit
// shares (platform/PadButtons.h), which say what key each gives.
#pragma once

#include <SDL_gamecontroller.h>

#include "platform/PadButtons.h"

constexpr PadButton PadButtonOfSdl(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return PadButton::A;
        case SDL_CONTROLLER_BUTTON_B:
            return PadButton::B;
        case SDL_CONTROLLER_BUTTON_X:
            return PadButton::X;
        case SDL_CONTROLLER_BUTTON_Y:
            return PadButton::Y;
        case SDL_CONTROLLER_BUTTON_BACK:
            return PadButton::Back;
        case SDL_CONTROLLER_BUTTON_GUIDE:
            return PadButton::Home;
        case SDL_CONTROLLER_BUTTON_START:
            return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return PadButton::LeftStickPress;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return PadButton::RightStickPress;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return PadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return PadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return PadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return PadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return PadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return PadButton::DpadRight;
        default:
            return PadButton::None;
    }
}

// The key code of one of SDL's gamepad buttons, or 0 for a button that does nothing.
constexpr int KeyCodeOfSdlButton(int button) { return KeyCodeOfPadButton(PadButtonOfSdl(button)); }

static_assert(KeyCodeOfSdlButton(SDL_CONTROLLER_BUTTON_A) == GameKeyCode("X"));
static_assert(KeyCodeOfSdlButton(SDL_CONTROLLER_BUTTON_Y) == 0);
