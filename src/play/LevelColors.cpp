// The play screen's text colours by fall interval.
#include "play/LevelColors.h"

#include <cassert>
#include <cstdlib>

#include "app/Palette.h"

LevelColorTable MakeLevelColors() {
    return {ColorBlue(), ColorMagenta(), ColorGreen(), ColorCyan(), ColorOrange(), ColorRed()};
}

int TextColorSlot(int fallInterval) {
    constexpr int SlowestPlusOneFrames = 31;
    constexpr int FramesPerSlot = 6;
    // An interval of 30 gives 1 / 6 = slot 0, 25 gives 6 / 6 = slot 1, and 1 gives 30 / 6 = slot
    // 5, the last.
    const int slot = std::abs(SlowestPlusOneFrames - fallInterval) / FramesPerSlot;
    assert(slot >= 0 && slot < static_cast<int>(LevelColorTable{}.size()));
    return slot;
}
