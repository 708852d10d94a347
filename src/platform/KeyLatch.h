// The keyboard snapshot built from key events, so that a tap shorter than a frame is still seen.
#pragma once

#include <array>
#include <cstdint>

#include "platform/Kit.h"

class KeyLatch {
public:
    void Press(int code) {
        if (!IsKeyCode(code)) return;
        down[code] = 1;
        pressedSinceSnapshot[code] = 1;
    }

    void Release(int code) {
        if (IsKeyCode(code)) down[code] = 0;
    }

    // A key is down in the snapshot when it is down now or went down since the last snapshot.
    void TakeSnapshot(std::uint8_t* keys) {
        for (int code = 0; code < KeyCount; ++code) {
            keys[code] = down[code] | pressedSinceSnapshot[code];
        }
        pressedSinceSnapshot.fill(0);
    }

private:
    // Code 0 is no key: positions without a code arrive as 0 and are dropped.
    static constexpr bool IsKeyCode(int code) { return code > 0 && code < KeyCount; }

    std::array<std::uint8_t, KeyCount> down{};
    std::array<std::uint8_t, KeyCount> pressedSinceSnapshot{};
};
