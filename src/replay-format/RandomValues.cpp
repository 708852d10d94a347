// Reading the numbers of a random-values file, in place: the file may be tens of megabytes,
// and only the numbers themselves are kept.
#include "replay-format/RandomValues.h"

#include <algorithm>
#include <charconv>

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool ParseValue(std::string_view word, std::uint64_t& value) {
    const char* end = word.data() + word.size();
    const auto [stop, fault] = std::from_chars(word.data(), end, value);
    return fault == std::errc{} && stop == end;
}

// A word from the file, shortened and made printable for an error message.
std::string Shown(std::string_view word) {
    constexpr std::size_t Longest = 40;
    std::string shown;
    for (char c : word.substr(0, Longest)) shown += (c >= 0x20 && c < 0x7F) ? c : '?';
    return word.size() > Longest ? shown + "..." : shown;
}

// Calls take(word) for each whitespace-separated word until it returns false.
template <class Take>
bool ForEachWord(std::string_view text, Take take) {
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && IsSpace(text[at])) ++at;
        std::size_t end = at;
        while (end < text.size() && !IsSpace(text[end])) ++end;
        if (end > at && !take(text.substr(at, end - at))) return false;
        at = end;
    }
    return true;
}

}  // namespace

bool ParseRandomValues(std::string_view text, std::vector<std::uint64_t>& values,
                       std::string& error) {
    std::size_t count = 0;
    const bool allNumbers = ForEachWord(text, [&](std::string_view word) {
        std::uint64_t value = 0;
        if (ParseValue(word, value)) return ++count, true;
        error = "not a non-negative integer: " + Shown(word);
        return false;
    });
    if (!allNumbers) return false;
    if (count == 0) {
        error = "holds no values";
        return false;
    }
    values.reserve(values.size() + count);
    ForEachWord(text, [&](std::string_view word) {
        ParseValue(word, values.emplace_back());
        return true;
    });
    return true;
}
