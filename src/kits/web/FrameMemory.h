// The last frame the page was shown, so that a frame equal to it is not shown again: the title
// screen and a paused game repeat the same picture sixty times a second.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/Kit.h"

class FrameMemory {
public:
    static constexpr std::size_t PixelCount = static_cast<std::size_t>(ScreenWidth) * ScreenHeight;

    // True when the frame differs from the one remembered, which it then replaces. The first
    // frame always counts as changed, so the page never keeps its blank canvas.
    bool Changed(const Color* pixels) {
        if (remembered && SameAsLast(pixels)) return false;
        std::memcpy(last.data(), pixels, sizeof(last));
        remembered = true;
        return true;
    }

private:
    // Compared two pixels at a time: the frames are equal far more often than not, so the
    // whole picture is usually read, and wide words read it in half the steps.
    bool SameAsLast(const Color* pixels) const {
        constexpr std::size_t Words = sizeof(Color) * PixelCount / sizeof(std::uint64_t);
        const auto* bytes = reinterpret_cast<const unsigned char*>(pixels);
        const auto* lastBytes = reinterpret_cast<const unsigned char*>(last.data());
        for (std::size_t word = 0; word < Words; ++word) {
            std::uint64_t now = 0;
            std::uint64_t before = 0;
            std::memcpy(&now, bytes + word * sizeof now, sizeof now);
            std::memcpy(&before, lastBytes + word * sizeof before, sizeof before);
            if (now != before) return false;
        }
        return true;
    }

    std::array<Color, PixelCount> last{};
    bool remembered = false;
};
