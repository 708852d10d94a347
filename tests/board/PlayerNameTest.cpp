// Names as players type them: any script's letters and digits stand, markup and controls do
// not, and two spellings of one name (decomposed accents, extra spaces) become one.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "board/PlayerName.h"

namespace {

// Runs two tables of text through the board's name handling: CheckPlayerName must return the
// stored spelling, or no name along with a reason, and PercentDecoded must return the decoded
// bytes or nothing. Names are written as UTF-8 bytes in hex escapes, so results are compared byte
// for byte. The trace set for a row names it when a check fails.
struct NameCase {
    const char* what;
    std::string sent;
    std::optional<std::string> stored;  // nothing: refused
};

// Repeats a whole piece, not a byte: 24 copies of the three-byte character make 72 bytes, so the
// accepted row shows that the limit counts characters.
std::string Repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

}  // namespace

TEST(PlayerName, KeepsLettersAndDigitsOfAnyScriptAndRefusesTheRest) {
    const NameCase cases[] = {
        {"Latin with an accent and Han", "Zo\xc3\xab \xe6\x9d\x8e", "Zo\xc3\xab \xe6\x9d\x8e"},
        {"decomposed accent is composed", "Zoe\xcc\x88", "Zo\xc3\xab"},
        {"Devanagari with its vowel sign", "\xe0\xa4\xb0\xe0\xa4\xbe\xe0\xa4\xae",
         "\xe0\xa4\xb0\xe0\xa4\xbe\xe0\xa4\xae"},
        {"spaces trimmed and runs made one", "  a   b  ", "a b"},
        {"punctuation allowed", "x-y_z.9", "x-y_z.9"},
        {"24 characters", Repeat("\xe6\x9d\x8e", 24), Repeat("\xe6\x9d\x8e", 24)},
        {"25 characters", Repeat("\xe6\x9d\x8e", 25), std::nullopt},
        {"markup", "<script>", std::nullopt},
        {"empty", "", std::nullopt},
        {"only spaces", "   ", std::nullopt},
        {"a newline", "a\nb", std::nullopt},
        {"an escape sequence", "a\x1b[2Jb", std::nullopt},
        {"a mark with no letter", "\xcc\x88x", std::nullopt},
        {"an emoji", "a\xf0\x9f\x98\x80", std::nullopt},
        {"broken UTF-8", "a\xc3", std::nullopt},
        {"a quote", "a\"b", std::nullopt},
    };
    for (const NameCase& row : cases) {
        SCOPED_TRACE(row.what);
        const NameCheck check = CheckPlayerName(row.sent);
        EXPECT_EQ(check.name, row.stored);
        // A refusal has to carry a reason for the player, but its wording is left open here.
        if (!row.stored) {
            EXPECT_FALSE(check.reason.empty());
        }
    }
}

TEST(PlayerName, PercentDecodingIsStrict) {
    // One bad escape refuses the whole text: "bad%2" lacks a digit, "bad%" lacks both and "zz" is
    // not hexadecimal. "%41%62" gives the bytes 0x41 and 0x62, which are "Ab".
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"Zo%C3%AB%20%E6%9D%8E", "Zo\xc3\xab \xe6\x9d\x8e"},
        {"plain", "plain"},
        {"%41%62", "Ab"},
        {"bad%2", std::nullopt},
        {"bad%", std::nullopt},
        {"bad%zz", std::nullopt},
    };
    for (const auto& [encoded, decoded] : cases) {
        SCOPED_TRACE(encoded);
        EXPECT_EQ(PercentDecoded(encoded), decoded);
    }
}
