// The secret that proves a name is yours: 128 random bits from the system, given to the player
// once; the board keeps only its SHA-256.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// 32 hex digits; nothing when the system has no randomness to give.
std::optional<std::string> NewClaimSecret();
// Whether a claim a client made itself for a new name is one as strong as the board's own: 32
// lowercase hex digits (128 bits).
bool IsClaimSecretText(std::string_view text);
// The stored form: SHA-256 of the secret's text, in hex.
std::string ClaimHash(std::string_view secret);
// A hash of the game's identity, or anything else the board keys by: SHA-256 in hex.
std::string Sha256Hex(std::string_view bytes);
// Compares two hashes in time that does not depend on where they differ.
bool SameHash(std::string_view a, std::string_view b);
