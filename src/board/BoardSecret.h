// The board's secret: every day's challenge key is derived from it, so whoever holds it can play
// any day's pieces in advance. It is made once, kept in the board's database, and never served,
// logged or printed.
#pragma once

#include <optional>
#include <string>

constexpr std::size_t BoardSecretBytes = 32;

// 32 bytes from OpenSSL's cryptographic generator; nothing when it cannot give them.
std::optional<std::string> NewBoardSecret();
