// The canvas's pixels in the byte order a page's ImageData holds: red, green, blue, alpha.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/Kit.h"

// Every pixel comes out opaque, so the page shows exactly the colours the game drew. Each pixel
// is written as one little-endian word (WebAssembly's byte order): red in the lowest byte.
inline void ToRgbaBytes(const Color* pixels, std::uint8_t* rgba, std::size_t count) {
    static_assert(std::endian::native == std::endian::little);
    constexpr std::uint32_t OpaqueAlpha = 0xFF000000U;
    for (std::size_t i = 0; i < count; ++i) {
        const Color pixel = pixels[i];
        const std::uint32_t word =
            OpaqueAlpha | (pixel >> 16 & 0xFFU) | (pixel & 0xFF00U) | (pixel & 0xFFU) << 16;
        std::memcpy(rgba + i * 4, &word, sizeof(word));
    }
}
