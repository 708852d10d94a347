/*
 * Turns bytes and 64-bit seeds into hexadecimal text, and such text back into bytes. Writing takes
 * its digits from one lowercase table, while reading accepts both cases through DigitValue.
 */
#include "challenge/HexText.h"

namespace {

constexpr std::string_view Digits = "0123456789abcdef";

int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string LowercaseHex(std::span<const std::uint8_t> bytes) {
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) {
        text += Digits[byte >> 4];
        text += Digits[byte & 0xF];
    }
    return text;
}

std::string SeedHex(std::uint64_t seed) {
    std::string text(16, '0');
    // Filled from the right, lowest four bits first, so leading zeros remain: 255 gives fourteen
    // zeros and "ff".
    for (int i = 15; i >= 0; --i, seed >>= 4)
        text[static_cast<std::size_t>(i)] = Digits[seed & 0xF];
    return text;
}

std::optional<std::vector<std::uint8_t>> BytesFromHex(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = DigitValue(text[i]), low = DigitValue(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // "a5" gives 10 and 5, and 10 << 4 | 5 is 165.
        bytes.push_back(static_cast<std::uint8_t>(high << 4 | low));
    }
    return bytes;
}
