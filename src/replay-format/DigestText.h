// A digest (or a challenge's seed) as a replay file writes it: sixteen lowercase hexadecimal
// digits.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

std::string DigestText(std::uint64_t digest);
// Nothing when the word is not sixteen such digits.
std::optional<std::uint64_t> ParseDigest(std::string_view text);
