// The day's challenge, derived from a board's secret so that nobody can play a day's pieces
// before the day, and anyone can check afterwards that the pieces played were the ones promised:
//   K          = HMAC-SHA256(key: secret, message: "vorblex day " + D), D a UTC day "YYYY-MM-DD"
//   seed       = the first 8 bytes of HMAC-SHA256(key: K, message: "pieces"), big-endian
//   commitment = SHA-256(K)
// The board publishes the commitment ahead of the day, and K (from which the seed follows) once
// the day has begun.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

using Sha256Digest = std::array<std::uint8_t, 32>;

Sha256Digest Sha256(std::span<const std::uint8_t> message);
Sha256Digest HmacSha256(std::span<const std::uint8_t> key, std::span<const std::uint8_t> message);

// K for the day `day` ("YYYY-MM-DD"; the text is used as given).
Sha256Digest DayKey(std::span<const std::uint8_t> secret, std::string_view day);
std::uint64_t DaySeed(const Sha256Digest& dayKey);
Sha256Digest DayCommitment(const Sha256Digest& dayKey);
