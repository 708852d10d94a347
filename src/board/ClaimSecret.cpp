// getrandom(2) draws from the kernel's cryptographic generator; std::random_device promises no
// such thing.
#include "board/ClaimSecret.h"

#include <openssl/sha.h>
#include <sys/random.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>

namespace {

// Writes the high four bits first, so byte 0x3f becomes "3f" and 16 bytes become the 32 lowercase
// digits IsClaimSecretText accepts.
std::string Hex(const unsigned char* bytes, std::size_t count) {
    constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += Digits[bytes[i] >> 4];
        text += Digits[bytes[i] & 15];
    }
    return text;
}

}  // namespace

std::optional<std::string> NewClaimSecret() {
    std::array<unsigned char, 16> bits{};
    std::size_t got = 0;
    while (got < bits.size()) {
        const ssize_t n = getrandom(bits.data() + got, bits.size() - got, 0);
        // A signal interrupted the call before it gave any bytes; got is unchanged, so the same
        // stretch is asked for again.
        if (n < 0 && errno == EINTR) continue;
        // Giving up here keeps a partly filled array, its tail still zero, from becoming a claim.
        if (n <= 0) return std::nullopt;
        got += static_cast<std::size_t>(n);
    }
    return Hex(bits.data(), bits.size());
}

std::string Sha256Hex(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return Hex(digest.data(), digest.size());
}

bool IsClaimSecretText(std::string_view text) {
    constexpr std::size_t ClaimDigits = 32;
    // Uppercase is refused: ClaimHash hashes the text, so "AB" and "ab" would be different claims.
    return text.size() == ClaimDigits && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// Hashes the digits as typed, not the 16 bytes they stand for.
std::string ClaimHash(std::string_view secret) { return Sha256Hex(secret); }

bool SameHash(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    unsigned char difference = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // OR keeps every differing bit: 'a' against 'b' leaves 3, and no later match clears it.
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    }
    return difference == 0;
}
