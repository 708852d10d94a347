// The keys the game reads, listed once: the name replays and key scripts give each, and the
// physical key that gives it. Their codes come from the key positions, so the keyboard of every
// kit, the gamepad's buttons, the replay names and the page's key handling all agree.
#pragma once

#include <array>
#include <string_view>

#include "platform/KeyPositions.h"

// A game key's name in replays and key scripts, and its physical key by the name a web page's
// KeyboardEvent.code gives it.
struct GameKey {
    std::string_view name;
    std::string_view webCode;
};

inline constexpr std::array<GameKey, 10> GameKeys{{
    {"Escape", "Escape"},
    {"Enter", "Enter"},
    {"KeypadEnter", "NumpadEnter"},
    {"Z", "KeyZ"},
    {"X", "KeyX"},
    {"C", "KeyC"},
    {"Up", "ArrowUp"},
    {"Down", "ArrowDown"},
    {"Left", "ArrowLeft"},
    {"Right", "ArrowRight"},
}};

// The code of the game key with this name; 0 for a name that is not one.
constexpr int GameKeyCode(std::string_view name) {
    for (const GameKey& key : GameKeys) {
        if (key.name == name) return KeyCodeOfWebCode(key.webCode);
    }
    return 0;
}

// Every game key sits on a key the positions know.
constexpr bool GameKeysHavePositions() {
    for (const GameKey& key : GameKeys) {
        if (KeyCodeOfWebCode(key.webCode) == 0) return false;
    }
    return true;
}
static_assert(GameKeysHavePositions());
