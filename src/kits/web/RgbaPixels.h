// The canvas's pixels in the byte order a page's ImageData holds: red, green, blue, alpha.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/Kit.h"

// Every pixel comes out opaque, so the page shows exactly the colours the game drew.
inline void ToRgbaBytes(const Color* pixels, std::uint8_t* rgba, std::size_t count) {
    constexpr std::uint8_t OpaqueAlpha = 255;
    for (std::size_t i = 0; i < count; ++i) {
        const Color pixel = pixels[i];
        std::uint8_t* out = rgba + i * 4;
        out[0] = static_cast<std::uint8_t>(pixel >> 16);
        out[1] = static_cast<std::uint8_t>(pixel >> 8);
        out[2] = static_cast<std::uint8_t>(pixel);
        out[3] = OpaqueAlpha;
    }
}
