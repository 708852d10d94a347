// The digest a replay's checks carry: one 64-bit FNV-1a hash run through the trace line of
// every frame so far, each with its newline, with the soundStarts field left out (how many
// sounds started depends on the machine's sound device, not on the game).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/Scene.h"

class ReplayDigest {
public:
    // Takes in the frame just stepped: call it after every scene step, in order.
    void AddFrame(int frame, Scene next);
    void AddBytes(std::string_view bytes);
    std::uint64_t Value() const { return hash; }

private:
    static constexpr std::uint64_t OffsetBasis = 0xcbf29ce484222325ull;
    std::uint64_t hash = OffsetBasis;
    std::string line;  // each frame's line in turn, its room kept from one frame to the next
};
