// The keys the game reads, numbered by their set-1 scan codes (128 added for extended keys).
#pragma once

constexpr int KeyEscape = 1;
constexpr int KeyEnter = 28;
constexpr int KeyZ = 44;
constexpr int KeyX = 45;
constexpr int KeyC = 46;
constexpr int KeyKeypadEnter = 156;
constexpr int KeyUp = 200;
constexpr int KeyLeft = 203;
constexpr int KeyRight = 205;
constexpr int KeyDown = 208;
