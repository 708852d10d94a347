// The key-script parser. Scripts come from outside, so every fault is reported with its line.
#include "replay/KeyScript.h"

#include <charconv>

#include "replay/KeyNames.h"

namespace {

// The newline is left out because lines are split before words are. Counting the carriage return
// as blank lets scripts with CRLF line ends parse like any other.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// The words are views into the line, not copies, so they last only as long as the script's text
// does.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        std::size_t end = i;
        while (end < line.size() && !IsBlank(line[end])) ++end;
        // Trailing blanks leave an empty stretch at the end of the line, which is not a word.
        if (end > i) words.push_back(line.substr(i, end - i));
        i = end;
    }
    return words;
}

// A plain decimal number within 0..limit, nothing else.
bool ParseNumber(std::string_view word, long long limit, long long& value) {
    // Eighteen digits fit a long long, so an overlong number is refused here before it is
    // converted.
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

// On a fault, changes keeps the lines read before it, so only a true result makes the list usable.
bool ParseKeyScript(std::string_view text, std::vector<KeyChange>& changes, KeyScriptError& error) {
    changes.clear();
    int lineNumber = 0;
    // One below the first valid frame, so a script may start at frame 0.
    long long previousFrame = -1;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
        // A comment may start anywhere, even inside a word: "12 Z#x" is read as "12 Z". Without a
        // '#', find gives npos and the whole line stays.
        line = line.substr(0, line.find('#'));
        const std::vector<std::string_view> words = Words(line);
        if (words.empty()) continue;
        long long frame = 0;
        // The limit is the largest 32-bit int, which keeps the cast to int below exact.
        if (!ParseNumber(words[0], 2147483647, frame)) {
            error = {lineNumber, "expected a frame number, found " + Quoted(words[0])};
            return false;
        }
        if (frame <= previousFrame) {
            error = {lineNumber, "frame " + std::to_string(frame) +
                                     " does not come after the previous line's frame " +
                                     std::to_string(previousFrame)};
            return false;
        }
        // Each line starts with no key marked, so keys are not carried over from the line before:
        // "12 Left Z" marks two keys, and a bare "20" marks none.
        KeyChange change{static_cast<int>(frame), {}};
        for (std::size_t i = 1; i < words.size(); ++i) {
            const int code = KeyCodeFromName(words[i]);
            if (code < 0) {
                error = {lineNumber, "unknown key " + Quoted(words[i])};
                return false;
            }
            change.keys[static_cast<std::size_t>(code)] = 1;
        }
        changes.push_back(change);
        previousFrame = frame;
    }
    return true;
}
