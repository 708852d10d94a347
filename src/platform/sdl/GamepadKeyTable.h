// Which key each gamepad control stands for: the same codes the keyboard's keys give.
#pragma once

#include <SDL_gamecontroller.h>

#include <array>
#include <cstdint>

#include "platform/sdl/ScanCodeTable.h"
#include "platform/sdl/StickDirection.h"

struct GamepadButtonKey {
    SDL_GameControllerButton button;
    std::uint8_t code;
};

// A is the clockwise turn and B the other, where the thumb rests; either shoulder holds.
inline constexpr std::array<GamepadButtonKey, 10> GamepadButtonKeys{{
    {SDL_CONTROLLER_BUTTON_DPAD_UP, KeyCodeOf(SDL_SCANCODE_UP)},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, KeyCodeOf(SDL_SCANCODE_DOWN)},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, KeyCodeOf(SDL_SCANCODE_LEFT)},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, KeyCodeOf(SDL_SCANCODE_RIGHT)},
    {SDL_CONTROLLER_BUTTON_A, KeyCodeOf(SDL_SCANCODE_X)},
    {SDL_CONTROLLER_BUTTON_B, KeyCodeOf(SDL_SCANCODE_Z)},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, KeyCodeOf(SDL_SCANCODE_C)},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, KeyCodeOf(SDL_SCANCODE_C)},
    {SDL_CONTROLLER_BUTTON_START, KeyCodeOf(SDL_SCANCODE_RETURN)},
    {SDL_CONTROLLER_BUTTON_BACK, KeyCodeOf(SDL_SCANCODE_ESCAPE)},
}};

// The key code of a gamepad button, or 0 for a button that does nothing.
constexpr int KeyCodeOfButton(int button) {
    for (const GamepadButtonKey& pair : GamepadButtonKeys) {
        if (pair.button == button) return pair.code;
    }
    return 0;
}

// The left stick stands for the arrow keys.
constexpr int KeyCodeOfStick(StickDirection direction) {
    switch (direction) {
        case StickDirection::Left:
            return KeyCodeOf(SDL_SCANCODE_LEFT);
        case StickDirection::Right:
            return KeyCodeOf(SDL_SCANCODE_RIGHT);
        case StickDirection::Up:
            return KeyCodeOf(SDL_SCANCODE_UP);
        case StickDirection::Down:
            return KeyCodeOf(SDL_SCANCODE_DOWN);
        case StickDirection::None:
            break;
    }
    return 0;
}

static_assert(KeyCodeOfButton(SDL_CONTROLLER_BUTTON_A) != 0);
static_assert(KeyCodeOfButton(SDL_CONTROLLER_BUTTON_Y) == 0);
