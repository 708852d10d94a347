// The keys the game reads, numbered by their set-1 scan codes (128 added for extended keys).
// The names and keys are listed once, in platform/GameKeys.h; the numbers are checked here.
#pragma once

#include "platform/GameKeys.h"

constexpr int KeyEscape = GameKeyCode("Escape");
constexpr int KeyEnter = GameKeyCode("Enter");
constexpr int KeyZ = GameKeyCode("Z");
constexpr int KeyX = GameKeyCode("X");
constexpr int KeyC = GameKeyCode("C");
constexpr int KeyKeypadEnter = GameKeyCode("KeypadEnter");
constexpr int KeyUp = GameKeyCode("Up");
constexpr int KeyLeft = GameKeyCode("Left");
constexpr int KeyRight = GameKeyCode("Right");
constexpr int KeyDown = GameKeyCode("Down");

static_assert(KeyEscape == 1 && KeyEnter == 28 && KeyKeypadEnter == 156);
static_assert(KeyZ == 44 && KeyX == 45 && KeyC == 46);
static_assert(KeyUp == 200 && KeyLeft == 203 && KeyRight == 205 && KeyDown == 208);
