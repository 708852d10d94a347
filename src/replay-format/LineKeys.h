// The distinct keys one line of a key script or a replay names, in the order first named: a
// line naming a key a million times costs one code, not a million.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Kit.h"

class LineKeys {
public:
    void Add(int code) {
        if (named[static_cast<std::size_t>(code)]) return;
        named[static_cast<std::size_t>(code)] = true;
        codes.push_back(static_cast<std::uint8_t>(code));
    }
    const std::vector<std::uint8_t>& Codes() const { return codes; }
    void Clear() {
        for (std::uint8_t code : codes) named[code] = false;
        codes.clear();
    }

private:
    std::array<bool, KeyCount> named{};
    std::vector<std::uint8_t> codes;
};
