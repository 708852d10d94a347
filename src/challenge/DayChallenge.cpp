// One-shot calls into libcrypto: every input is small and whole.
#include "challenge/DayChallenge.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

#include <new>
#include <string>

namespace {

std::span<const std::uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

Sha256Digest Sha256(std::span<const std::uint8_t> message) {
    Sha256Digest digest{};
    SHA256(message.data(), message.size(), digest.data());
    return digest;
}

Sha256Digest HmacSha256(std::span<const std::uint8_t> key, std::span<const std::uint8_t> message) {
    Sha256Digest digest{};
    unsigned int length = 0;
    // An empty span may have no data; HMAC wants a pointer all the same.
    static constexpr std::uint8_t Nothing = 0;
    const std::uint8_t* keyBytes = key.empty() ? &Nothing : key.data();
    const std::uint8_t* messageBytes = message.empty() ? &Nothing : message.data();
    if (HMAC(EVP_sha256(), keyBytes, static_cast<int>(key.size()), messageBytes, message.size(),
             digest.data(), &length) == nullptr ||
        length != digest.size()) {
        // Only a library that cannot allocate fails here.
        throw std::bad_alloc();
    }
    return digest;
}

Sha256Digest DayKey(std::span<const std::uint8_t> secret, std::string_view day) {
    const std::string message = "vorblex day " + std::string(day);
    return HmacSha256(secret, BytesOf(message));
}

std::uint64_t DaySeed(const Sha256Digest& dayKey) {
    const Sha256Digest pieces = HmacSha256(dayKey, BytesOf("pieces"));
    std::uint64_t seed = 0;
    for (std::size_t i = 0; i < 8; ++i) seed = seed << 8 | pieces[i];
    return seed;
}

Sha256Digest DayCommitment(const Sha256Digest& dayKey) { return Sha256(dayKey); }
