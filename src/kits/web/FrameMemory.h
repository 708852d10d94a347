// The last frame the page was shown, so that only what changed is shown again: the title
// screen and a paused game repeat the same picture sixty times a second, and in play most
// frames change a few rows of the well.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/Kit.h"

// Rows first .. first + count - 1 of a frame; a count of 0 is no row at all.
struct RowSpan {
    int first = 0;
    int count = 0;
};

class FrameMemory {
public:
    static constexpr std::size_t PixelCount = static_cast<std::size_t>(ScreenWidth) * ScreenHeight;

    // The rows between the first and the last that differ from the frame remembered, which the
    // frame then replaces. The whole first frame counts as changed, so the page never keeps its
    // blank canvas.
    RowSpan ChangedRows(const Color* pixels) {
        if (!remembered) {
            std::memcpy(last.data(), pixels, sizeof(last));
            remembered = true;
            return RowSpan{0, ScreenHeight};
        }
        int first = 0;
        while (first < ScreenHeight && SameRow(pixels, first)) ++first;
        if (first == ScreenHeight) return RowSpan{};
        int end = ScreenHeight;
        while (SameRow(pixels, end - 1)) --end;
        const std::size_t from = static_cast<std::size_t>(first) * ScreenWidth;
        const std::size_t count = static_cast<std::size_t>(end - first) * ScreenWidth;
        std::memcpy(last.data() + from, pixels + from, count * sizeof(Color));
        return RowSpan{first, end - first};
    }

    // True when the frame differs from the one remembered, which it then replaces.
    bool Changed(const Color* pixels) { return ChangedRows(pixels).count > 0; }

private:
    // Compared eight bytes at a time over the whole row: WebAssembly's C library compares
    // memory a byte at a time, and every row of every frame is compared here, so memcmp alone
    // cost the page more than the game's own drawing.
    bool SameRow(const Color* pixels, int row) const {
        static_assert(ScreenWidth * sizeof(Color) % sizeof(std::uint64_t) == 0);
        constexpr std::size_t WordsPerRow = ScreenWidth * sizeof(Color) / sizeof(std::uint64_t);
        const std::size_t at = static_cast<std::size_t>(row) * ScreenWidth;
        const auto* now = reinterpret_cast<const unsigned char*>(pixels + at);
        const auto* before = reinterpret_cast<const unsigned char*>(last.data() + at);
        std::uint64_t differing = 0;
        for (std::size_t word = 0; word < WordsPerRow; ++word) {
            std::uint64_t a = 0, b = 0;
            std::memcpy(&a, now + word * sizeof(a), sizeof(a));
            std::memcpy(&b, before + word * sizeof(b), sizeof(b));
            differing |= a ^ b;
        }
        return differing == 0;
    }

    std::array<Color, PixelCount> last{};
    bool remembered = false;
};
