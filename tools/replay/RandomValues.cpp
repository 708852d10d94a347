// Reading the numbers of a random-values file.
#include "replay/RandomValues.h"

#include <charconv>
#include <sstream>

namespace {

// The whole word must be used up, so "12x" fails at the x. A sign is refused as well, and so is a
// number too large for 64 bits.
bool ParseValue(const std::string& word, std::uint64_t& value) {
    const char* end = word.data() + word.size();
    const auto [stop, fault] = std::from_chars(word.data(), end, value);
    return fault == std::errc{} && stop == end;
}

}  // namespace

bool ParseRandomValues(std::string_view text, std::vector<std::uint64_t>& values,
                       std::string& error) {
    std::istringstream words{std::string(text)};
    std::string word;
    // Values are gathered here first, so a bad word leaves the caller's list untouched.
    std::vector<std::uint64_t> parsed;
    while (words >> word) {
        std::uint64_t value = 0;
        if (!ParseValue(word, value)) {
            error = "not a non-negative integer: " + word;
            return false;
        }
        parsed.push_back(value);
    }
    if (parsed.empty()) {
        error = "holds no values";
        return false;
    }
    // Added behind whatever the list already holds, in the order of the file.
    values.insert(values.end(), parsed.begin(), parsed.end());
    return true;
}
