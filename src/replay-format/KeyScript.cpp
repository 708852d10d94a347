// The key-script parser. Scripts come from outside, so every fault is reported with its line.
#include "replay-format/KeyScript.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "replay-format/KeyNames.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// Takes the next word off the front of line; false when none is left. Words are taken one at
// a time: a line of a script may hold millions of them.
bool TakeWord(std::string_view& line, std::string_view& word) {
    std::size_t start = 0;
    while (start < line.size() && IsBlank(line[start])) ++start;
    std::size_t end = start;
    while (end < line.size() && !IsBlank(line[end])) ++end;
    word = line.substr(start, end - start);
    line = line.substr(end);
    return !word.empty();
}

// The distinct keys of one line, in the order first named.
class LineKeys {
public:
    void Add(int code) {
        if (named[static_cast<std::size_t>(code)]) return;
        named[static_cast<std::size_t>(code)] = true;
        codes.push_back(static_cast<std::uint8_t>(code));
    }
    const std::vector<std::uint8_t>& Codes() const { return codes; }
    void Clear() {
        for (std::uint8_t code : codes) named[code] = false;
        codes.clear();
    }

private:
    std::array<bool, KeyCount> named{};
    std::vector<std::uint8_t> codes;
};

// A plain decimal number within 0..limit, nothing else.
bool ParseNumber(std::string_view word, long long limit, long long& value) {
    if (word.empty() || word.size() > 18) return false;
    for (char c : word) {
        if (c < '0' || c > '9') return false;
    }
    const auto [end, fault] = std::from_chars(word.data(), word.data() + word.size(), value);
    return fault == std::errc{} && end == word.data() + word.size() && value <= limit;
}

// A word from the script, shortened and made printable for an error message.
std::string Quoted(std::string_view word) {
    constexpr std::size_t Longest = 40;
    std::string shown = "\"";
    for (char c : word.substr(0, Longest)) {
        shown += (c >= 0x20 && c < 0x7F) ? c : '?';
    }
    return shown + (word.size() > Longest ? "...\"" : "\"");
}

}  // namespace

bool ParseKeyScript(std::string_view text, KeyTimeline& changes, KeyScriptError& error) {
    changes = KeyTimeline{};
    changes.Reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    LineKeys keys;
    int lineNumber = 0;
    long long previousFrame = -1;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
        line = line.substr(0, line.find('#'));
        std::string_view word;
        if (!TakeWord(line, word)) continue;
        long long frame = 0;
        if (!ParseNumber(word, 2147483647, frame)) {
            error = {lineNumber, "expected a frame number, found " + Quoted(word)};
            return false;
        }
        if (frame <= previousFrame) {
            error = {lineNumber, "frame " + std::to_string(frame) +
                                     " does not come after the previous line's frame " +
                                     std::to_string(previousFrame)};
            return false;
        }
        keys.Clear();
        while (TakeWord(line, word)) {
            const int code = KeyCodeFromName(word);
            if (code < 0) {
                error = {lineNumber, "unknown key " + Quoted(word)};
                return false;
            }
            keys.Add(code);
        }
        changes.Add(static_cast<int>(frame), keys.Codes());
        previousFrame = frame;
    }
    return true;
}
