// ICU knows every script's letters and digits; the rules here only say which kinds count.
// Inner runs of spaces become one, so two names that look alike are one name.
#include "board/PlayerName.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace {

// Only decimal digits count as digits, so a superscript two is refused. A mark needs something to
// sit on: it is refused at the start of a name and after a space or punctuation.
bool IsNameCharacter(UChar32 c, bool afterLetter) {
    if (c == ' ' || c == '-' || c == '_' || c == '.') return true;
    const int8_t kind = u_charType(c);
    if (u_isalpha(c) || kind == U_DECIMAL_DIGIT_NUMBER) return true;
    // Vowel signs and accents that NFC cannot join to their letter still belong to it.
    const bool mark = kind == U_NON_SPACING_MARK || kind == U_COMBINING_SPACING_MARK;
    return mark && afterLetter;
}

// Must come before the conversion to UnicodeString, which would quietly replace malformed bytes
// instead of reporting them. U8_NEXT moves `at` past each character and leaves c negative on a
// malformed one.
bool ValidUtf8(std::string_view text) {
    int32_t at = 0;
    const int32_t length = static_cast<int32_t>(text.size());
    while (at < length) {
        UChar32 c = 0;
        U8_NEXT(text.data(), at, length, c);
        if (c < 0) return false;
    }
    return true;
}

// A space is only remembered, and written once a later byte follows and something stands before
// it: "  Ann   Lee " becomes "Ann Lee". Going byte by byte is sound because 0x20 never occurs
// inside a longer UTF-8 sequence.
std::string TrimmedAndSpacedOnce(const std::string& text) {
    std::string out;
    bool space = false;
    for (char byte : text) {
        if (byte == ' ') {
            space = true;
            continue;
        }
        if (space && !out.empty()) out += ' ';
        space = false;
        out += byte;
    }
    return out;
}

NameCheck Refused(std::string reason) { return NameCheck{std::nullopt, std::move(reason)}; }

}  // namespace

NameCheck CheckPlayerName(std::string_view sent) {
    if (!ValidUtf8(sent)) return Refused("the name is not UTF-8 text");
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status)) return Refused("names cannot be checked on this server");
    const icu::UnicodeString normal =
        nfc->normalize(icu::UnicodeString::fromUTF8(
                           icu::StringPiece(sent.data(), static_cast<int32_t>(sent.size()))),
                       status);
    if (U_FAILURE(status)) return Refused("names cannot be checked on this server");
    std::string utf8;
    normal.toUTF8String(utf8);
    const std::string name = TrimmedAndSpacedOnce(utf8);
    const icu::UnicodeString shown = icu::UnicodeString::fromUTF8(name);
    // Counts code points after NFC and trimming, not bytes: an e with a separate acute accent is
    // one character here, while a q with one stays two, as no joined form exists.
    const int32_t characters = shown.countChar32();
    if (characters < 1) return Refused("the name is empty");
    if (characters > LongestNameCharacters) {
        return Refused("the name is longer than " + std::to_string(LongestNameCharacters) +
                       " characters");
    }
    bool afterLetter = false;
    for (int32_t at = 0; at < shown.length(); at = shown.moveIndex32(at, 1)) {
        const UChar32 c = shown.char32At(at);
        if (!IsNameCharacter(c, afterLetter)) {
            return Refused("a name holds only letters, digits, spaces, '-', '_' and '.'");
        }
        // Refused characters have already returned, so this is true after a letter, a digit or an
        // accepted mark, which lets several marks follow one letter.
        afterLetter = c != ' ' && c != '-' && c != '_' && c != '.';
    }
    return NameCheck{name, {}};
}

std::optional<std::string> PercentDecoded(std::string_view encoded) {
    std::string bytes;
    for (std::size_t at = 0; at < encoded.size(); ++at) {
        if (encoded[at] != '%') {
            bytes += encoded[at];
            continue;
        }
        // Both digits must be there: "%4" has size 2, so at + 2 reaches the end and the value is
        // refused. "%41" gives 4 * 16 + 1 = 65, the letter A. Decoding happens once, so "%2541"
        // yields "%41".
        if (at + 2 >= encoded.size()) return std::nullopt;
        const auto hex = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        const int high = hex(encoded[at + 1]), low = hex(encoded[at + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes += static_cast<char>(high * 16 + low);
        at += 2;
    }
    return bytes;
}

bool HoldsControlCharacters(std::string_view bytes) {
    for (const char c : bytes) {
        // Where char is signed, the bytes of non-ASCII letters are negative; without the cast they
        // would all count as below 0x20.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return true;
    }
    return false;
}
