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
    bool SameRow(const Color* pixels, int row) const {
        const std::size_t at = static_cast<std::size_t>(row) * ScreenWidth;
        return std::memcmp(pixels + at, last.data() + at, ScreenWidth * sizeof(Color)) == 0;
    }

    std::array<Color, PixelCount> last{};
    bool remembered = false;
};
