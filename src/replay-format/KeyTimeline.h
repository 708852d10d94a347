// Which keys are down from which frame on, as a scripted player presses them. Kept compact:
// a long script has millions of changes, and each usually holds one key or none.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/Kit.h"

using KeyboardState = std::array<std::uint8_t, KeyCount>;

class KeyTimeline {
public:
    // From `frame` on, exactly the keys marked 1 in `keys` are down. Frames must increase from
    // one change to the next.
    void Add(int frame, const KeyboardState& keys);
    // The same with the scan codes of the keys that are down (repeats are harmless).
    void Add(int frame, std::span<const std::uint8_t> downCodes);
    // Room for this many changes, so a long script is not copied as it grows.
    void Reserve(std::size_t changes);

    std::size_t Size() const { return frames.size(); }
    bool Empty() const { return frames.empty(); }
    int FrameAt(std::size_t change) const { return frames[change]; }
    KeyboardState KeysAt(std::size_t change) const;
    // The keys down in `frame`: the last change at or before it; none before the first.
    KeyboardState KeysDownIn(int frame) const;

private:
    std::vector<int> frames;
    std::vector<std::uint32_t> codeEnds;  // where each change's codes end in downCodes
    std::vector<std::uint8_t> downCodes;
};
