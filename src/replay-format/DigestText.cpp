// Digests in and out of text, one hexadecimal digit per four bits, most significant first.
#include "replay-format/DigestText.h"

namespace {
constexpr int DigestDigits = 16;
}

std::string DigestText(std::uint64_t digest) {
    constexpr std::string_view Digits = "0123456789abcdef";
    std::string text(DigestDigits, '0');
    // Filled from the end, since the lowest four bits are the last digit; high zeros stay, so 0x2a
    // becomes fourteen zeros and then 2a.
    for (int i = DigestDigits - 1; i >= 0; --i) {
        text[static_cast<std::size_t>(i)] = Digits[digest & 0xF];
        digest >>= 4;
    }
    return text;
}

std::optional<std::uint64_t> ParseDigest(std::string_view text) {
    // Sixteen digits fill the 64 bits exactly, so the shifts below push none out.
    if (text.size() != DigestDigits) return std::nullopt;
    std::uint64_t digest = 0;
    for (const char c : text) {
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        // Uppercase A to F is refused here too.
        if (digit < 0) return std::nullopt;
        digest = digest << 4 | static_cast<std::uint64_t>(digit);
    }
    return digest;
}
