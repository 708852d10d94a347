// Which key code each SDL key position gives: SDL numbers positions by their USB usage, so
// the kits' shared table serves it directly.
#pragma once

#include <SDL_scancode.h>

#include "platform/KeyPositions.h"

static_assert(SDL_SCANCODE_A == 0x04 && SDL_SCANCODE_RETURN == 0x28 &&
                  SDL_SCANCODE_KP_ENTER == 0x58 && SDL_SCANCODE_RGUI == 0xE7,
              "SDL's key positions are USB keyboard usages");

// The key code of a key position, or 0 for a key the table does not know.
constexpr int KeyCodeOf(SDL_Scancode position) {
    return KeyCodeOfUsbUsage(static_cast<int>(position));
}
