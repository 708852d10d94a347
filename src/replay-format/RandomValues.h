// The replay tool's random-values file: the numbers RandomUpTo hands out, in order.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Whitespace-separated non-negative integers. False, with a message in error, when a word is
// not one or the text holds none.
bool ParseRandomValues(std::string_view text, std::vector<std::uint64_t>& values,
                       std::string& error);
