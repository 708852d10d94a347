// One game is one entry however its file is written: comments, the recording's date and the
// checks in between do not make a new game; a key, a draw or the end does.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "board/GameIdentity.h"

namespace {

// Checks which edits to a replay's text alter the identity computed from it. Each test reads a
// recorded game, takes its identity as the reference, then applies one regex edit at a time to the
// original text and runs the result through ParseReplay and GameIdentity again. Edits do not build
// on each other, so a mismatch points to the single row named in the trace.
std::string Recorded(const char* name = "short-game.replay") {
    std::ifstream file(std::string(VORBLEX_SOURCE_DIR "/tests/replays/") + name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string IdentityOf(const std::string& text) {
    Replay replay;
    ReplayFileError error;
    // A parse failure is recorded with its line and message, but the function goes on, since
    // ASSERT cannot be used where a value is returned.
    EXPECT_TRUE(ParseReplay(text, replay, error)) << error.line << ": " << error.message;
    return GameIdentity(replay);
}

}  // namespace

TEST(GameIdentity, TheSameGameHoweverWrittenAndAnotherGameForAnyChange) {
    const std::string original = Recorded();
    const std::string identity = IdentityOf(original);
    struct Edit {
        const char* what;
        std::regex pattern;
        const char* replacement;
        bool sameGame;
    };
    // The patterns quote lines of short-game.replay, such as its end at 1051, so recording that
    // file anew means updating them.
    const Edit edits[] = {
        {"another recording date", std::regex("# recorded .*"), "# recorded 2030-01-01T00:00:00Z",
         true},
        {"a check left out", std::regex("\ncheck 30 [0-9a-f]+"), "", true},
        {"a key changed", std::regex("\n135 Left\n"), "\n135 Right\n", false},
        {"a draw changed", std::regex("\nrandom 3\n"), "\nrandom 4\n", false},
        {"the end moved", std::regex("\nend 1051 "), "\nend 1052 ", false},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.what);
        // Replaces the first match only, so one check is dropped even where the pattern fits
        // several.
        const std::string edited = std::regex_replace(original, edit.pattern, edit.replacement,
                                                      std::regex_constants::format_first_only);
        // Without this, a pattern that matched nothing would pass each row that expects the same
        // game.
        ASSERT_NE(edited, original);
        EXPECT_EQ(IdentityOf(edited) == identity, edit.sameGame);
    }
}

// A challenge game's seed stands for its draws: another seed is another game.
TEST(GameIdentity, AChallengeGameIsItsKeysSeedAndEnd) {
    const std::string original = Recorded("challenge-game.replay");
    const std::string identity = IdentityOf(original);
    // The two recorded games must differ from each other too.
    EXPECT_NE(identity, IdentityOf(Recorded()));
    const struct {
        const char* what;
        std::regex pattern;
        const char* replacement;
        bool sameGame;
    } edits[] = {
        {"a check left out", std::regex("\ncheck 30 [0-9a-f]+"), "", true},
        {"another seed", std::regex("\nchallenge 8badf00d5eed2026\n"),
         "\nchallenge 8badf00d5eed2027\n", false},
    };
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.what);
        const std::string edited = std::regex_replace(original, edit.pattern, edit.replacement,
                                                      std::regex_constants::format_first_only);
        ASSERT_NE(edited, original);
        EXPECT_EQ(IdentityOf(edited) == identity, edit.sameGame);
    }
}
