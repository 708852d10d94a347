// Word splitting and numbers shared by the key-script and the replay parsers, so both read
// "FRAME KEY KEY ..." lines alike.
#include "replay-format/LineWords.h"

#include <charconv>
#include <system_error>

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

bool TakeWord(std::string_view& line, std::string_view& word) {
    std::size_t start = 0;
    while (start < line.size() && IsBlank(line[start])) ++start;
    std::size_t end = start;
    while (end < line.size() && !IsBlank(line[end])) ++end;
    word = line.substr(start, end - start);
    line = line.substr(end);
    return !word.empty();
}

bool ParseDecimal(std::string_view word, long long limit, long long& value) {
    if (word.empty() || word.size() > 18) return false;
    for (char c : word) {
        if (c < '0' || c > '9') return false;
    }
    const auto [end, fault] = std::from_chars(word.data(), word.data() + word.size(), value);
    return fault == std::errc{} && end == word.data() + word.size() && value <= limit;
}
