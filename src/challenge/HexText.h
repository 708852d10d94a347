// Bytes and seeds as the board serves them: lowercase hexadecimal, most significant first.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

std::string LowercaseHex(std::span<const std::uint8_t> bytes);
// A seed as 16 digits, as a replay's challenge line writes it.
std::string SeedHex(std::uint64_t seed);
// Nothing when the text is not an even number of hexadecimal digits (either case).
std::optional<std::vector<std::uint8_t>> BytesFromHex(std::string_view text);
