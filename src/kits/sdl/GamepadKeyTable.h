// Which key each gamepad control stands for: the same codes the keyboard's keys give.
#pragma once

#include <SDL_gamecontroller.h>

#include <array>
#include <cstdint>

#include "platform/GameKeys.h"
#include "platform/StickDirection.h"

struct GamepadButtonKey {
    SDL_GameControllerButton button;
    std::uint8_t code;
};

// A is the clockwise turn and B the other, where the thumb rests; either shoulder holds.
inline constexpr std::array<GamepadButtonKey, 10> GamepadButtonKeys{{
    {SDL_CONTROLLER_BUTTON_DPAD_UP, GameKeyCode("Up")},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, GameKeyCode("Down")},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, GameKeyCode("Left")},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, GameKeyCode("Right")},
    {SDL_CONTROLLER_BUTTON_A, GameKeyCode("X")},
    {SDL_CONTROLLER_BUTTON_B, GameKeyCode("Z")},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, GameKeyCode("C")},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, GameKeyCode("C")},
    {SDL_CONTROLLER_BUTTON_START, GameKeyCode("Enter")},
    {SDL_CONTROLLER_BUTTON_BACK, GameKeyCode("Escape")},
}};

// The key code of a gamepad button, or 0 for a button that does nothing.
constexpr int KeyCodeOfButton(int button) {
    for (const GamepadButtonKey& pair : GamepadButtonKeys) {
        if (pair.button == button) return pair.code;
    }
    return 0;
}

// A misspelt key name would leave its button dead.
constexpr bool EveryButtonHasAKey() {
    for (const GamepadButtonKey& pair : GamepadButtonKeys) {
        if (pair.code == 0) return false;
    }
    return true;
}
static_assert(EveryButtonHasAKey());
static_assert(KeyCodeOfButton(SDL_CONTROLLER_BUTTON_A) != 0);
static_assert(KeyCodeOfButton(SDL_CONTROLLER_BUTTON_Y) == 0);
