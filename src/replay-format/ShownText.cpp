// One way of showing a file's bytes, shared by every parser that quotes its input.
#include "replay-format/ShownText.h"

namespace {

// Turns raw bytes into printable ASCII for messages. Escaped converts a whole text, ShortEscaped
// limits its length first, and Quoted wraps that result in quotes.
constexpr std::size_t LongestShownWord = 40;

bool IsPlain(unsigned char byte) { return byte >= 0x20 && byte < 0x7F && byte != '\\'; }

}  // namespace

std::string Escaped(std::string_view text) {
    constexpr char Hex[] = "0123456789abcdef";
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        // Unsigned, so that a byte above 0x7F cannot give a negative index into Hex.
        const auto byte = static_cast<unsigned char>(c);
        if (IsPlain(byte)) {
            shown += c;
        } else {
            shown += "\\x";
            shown += Hex[byte >> 4];
            shown += Hex[byte & 0xF];
        }
    }
    return shown;
}

std::string ShortEscaped(std::string_view word) {
    // Cut before escaping, so no \xNN is split; 40 newlines show as 160 characters.
    const std::string shown = Escaped(word.substr(0, LongestShownWord));
    return word.size() > LongestShownWord ? shown + "..." : shown;
}

std::string Quoted(std::string_view word) { return "\"" + ShortEscaped(word) + "\""; }
