// The compact form a link carries expands to a replay of the same game: the same keys from the
// same frames, the same draws, checks and end. Damaged or oversized compact bytes are refused
// with a reason, never read past their end, and the text older links carried still opens.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "replay-format/CompactReplay.h"
#include "replay-format/LinkReplay.h"
#include "replay-format/ReplayFile.h"
#include "replay-runner/LinkEncoding.h"
#include "support/TestFiles.h"

namespace {

constexpr std::size_t Unbounded = 16u * 1024 * 1024;

std::string Recorded(const char* name) {
    return ReadTestFile(std::filesystem::path(VORBLEX_SOURCE_DIR) / "tests" / "replays" / name);
}

std::string ShortGame() { return Recorded("short-game.replay"); }

Replay Parsed(const std::string& text) {
    Replay replay;
    ReplayFileError error;
    EXPECT_TRUE(ParseReplay(text, replay, error)) << error.line << ": " << error.message;
    return replay;
}

// Everything that decides the game and its verdict, one line per item, so a difference shows
// where it is.
std::vector<std::string> GameOf(const Replay& replay) {
    std::vector<std::string> game{"version " + replay.gameVersion, "recorded " + replay.recordedAt};
    if (replay.challenge) game.push_back("challenge " + std::to_string(*replay.challenge));
    for (std::size_t i = 0; i < replay.keyChanges.Size(); ++i) {
        std::string line = "keys " + std::to_string(replay.keyChanges.FrameAt(i));
        const KeyboardState keys = replay.keyChanges.KeysAt(i);
        for (std::size_t code = 0; code < keys.size(); ++code) {
            if (keys[code] != 0) line += " " + std::to_string(code);
        }
        game.push_back(line);
    }
    for (const std::uint32_t draw : replay.draws) game.push_back("draw " + std::to_string(draw));
    for (const ReplayCheck& check : replay.checks) {
        game.push_back("check " + std::to_string(check.frame) + " " + std::to_string(check.digest));
    }
    if (replay.end) {
        game.push_back("end " + std::to_string(replay.end->frame) + " " +
                       std::to_string(replay.end->digest));
    }
    return game;
}

std::string Expanded(const std::string& compact, std::size_t bound = Unbounded) {
    CompactReplayFault fault;
    const std::optional<std::string> text = ExpandCompactReplay(compact, bound, fault);
    EXPECT_TRUE(text.has_value()) << fault.reason;
    return text.value_or("");
}

std::string FaultOf(const std::string& compact, std::size_t bound = Unbounded) {
    CompactReplayFault fault;
    const std::optional<std::string> text = ExpandCompactReplay(compact, bound, fault);
    EXPECT_FALSE(text.has_value()) << "expanded to:\n" << text.value_or("");
    return fault.reason;
}

std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (const int value : values) bytes += static_cast<char>(value);
    return bytes;
}

}  // namespace

TEST(CompactReplay, ExpandsToTheSameGame) {
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"a game recorded in the window", ShortGame()},
        {"cut short, with no end line",
         "vorblex replay 1\nrandom 6 2\ncheck 0 00000000000000ff\n3 Left\ncheck 3 "
         "ffffffffffffffff\n"},
        {"no header, no check, keys by scan code", "vorblex replay 1\n0 7 200 Left 7\n5\n60 255\n"},
        {"an end at frame 0 and nothing else", "vorblex replay 1\nend 0 0123456789abcdef\n"},
        {"draws as large as they come",
         "vorblex replay 1\nrandom 2147483647 0 128\ncheck 0 0000000000000001\n60 Escape\n"
         "end 60 0000000000000002\n"},
        {"a challenge game, its draws left to the seed",
         "vorblex replay 1\n# version 1.2\n# recorded now\nchallenge fedcba9876543210\n0 Enter\n"
         "check 0 0000000000000001\nend 9 0000000000000002\n"},
        {"a challenge game with draws of its own",
         "vorblex replay 1\nchallenge 0000000000000000\nrandom 6 0\n4 Left\n"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        const Replay original = Parsed(text);
        const std::string compact = CompactReplay(original);
        EXPECT_TRUE(
            compact.starts_with(original.challenge ? CompactChallengeMark : CompactReplayMark));
        EXPECT_EQ(GameOf(Parsed(Expanded(compact))), GameOf(original));
    }
}

TEST(CompactReplay, ALinkHoldsTheThinnedReplayInCompactForm) {
    const std::string game = ShortGame();
    const std::string link = LinkReplayBytes(game);
    EXPECT_LT(link.size(), ThinChecksForLink(game).size() / 2);
    std::string fault;
    const std::optional<std::string> text = ReplayTextFromLink(link, Unbounded, fault);
    ASSERT_TRUE(text.has_value()) << fault;
    EXPECT_EQ(GameOf(Parsed(*text)), GameOf(Parsed(ThinChecksForLink(game))));
}

// Links made before the compact form hold the replay's text itself.
TEST(CompactReplay, TheTextOlderLinksCarriedOpensAsItIs) {
    const std::vector<std::string> older = {ShortGame(), ThinChecksForLink(ShortGame()),
                                            "not a replay at all\n", ""};
    for (const std::string& bytes : older) {
        SCOPED_TRACE(bytes.substr(0, 20));
        std::string fault;
        EXPECT_EQ(ReplayTextFromLink(bytes, Unbounded, fault), bytes) << fault;
    }
}

TEST(CompactReplay, EveryCutOfTheCompactFormIsRefused) {
    const std::string game = ShortGame();
    const std::string challenge = game.substr(0, game.find("\n") + 1) +
                                  "challenge 00000000000000ff\n" +
                                  ThinChecksForLink(game).substr(game.find("\n") + 1);
    for (const std::string& text : {game, challenge}) {
        const std::string compact = CompactReplay(Parsed(text));
        for (std::size_t length = 0; length < compact.size(); ++length) {
            SCOPED_TRACE("cut to " + std::to_string(length) + " bytes");
            EXPECT_FALSE(FaultOf(compact.substr(0, length)).empty());
        }
        EXPECT_EQ(FaultOf(compact + '\0'), "bytes follow its end");
    }
}

// A challenge game's pieces follow from its seed, so its link carries eight bytes of seed in
// place of every draw, and opens to the challenge game it was.
TEST(CompactReplay, AChallengeGamesLinkCarriesTheSeedInPlaceOfTheDraws) {
    const std::string plain = ShortGame();
    ASSERT_NE(plain.find("\nrandom "), std::string::npos);
    std::string challenge;
    for (std::size_t at = 0; at < plain.size();) {
        const std::size_t end = plain.find('\n', at) + 1;
        const std::string line = plain.substr(at, end - at);
        if (!line.starts_with("random ")) challenge += line;
        if (line.starts_with("# recorded")) challenge += "challenge 0123456789abcdef\n";
        at = end;
    }
    const std::string link = LinkReplayBytes(challenge);
    EXPECT_TRUE(link.starts_with(CompactChallengeMark));
    EXPECT_LT(link.size(), LinkReplayBytes(plain).size());
    std::string fault;
    const std::optional<std::string> text = ReplayTextFromLink(link, Unbounded, fault);
    ASSERT_TRUE(text.has_value()) << fault;
    const Replay opened = Parsed(*text);
    EXPECT_EQ(opened.challenge, 0x0123456789abcdefULL);
    EXPECT_EQ(GameOf(opened), GameOf(Parsed(ThinChecksForLink(challenge))));
}

// Links already shared keep opening to the game they were made of. The fixture is the link
// `vorblex-replay --link` made of the committed challenge game: a change to the compact form
// that agrees with itself (the seed's bytes turned round on writing and on reading alike) passes
// every round trip above, yet opens each shared link as a game of another seed.
TEST(CompactReplay, ACommittedChallengeLinkOpensToItsGame) {
    const std::string challenge = Recorded("challenge-game.replay");
    std::string link = Recorded("challenge-game.link");
    constexpr std::string_view Start = "#replay=";
    ASSERT_TRUE(link.starts_with(Start));
    link = link.substr(Start.size(), link.find('\n') - Start.size());
    const std::optional<std::string> packed = BytesOfBase64Url(link);
    ASSERT_TRUE(packed.has_value());
    const std::optional<std::string> bytes = RawInflate(*packed, Unbounded);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_TRUE(*bytes == LinkReplayBytes(challenge)) << "this build writes another link for it";
    std::string fault;
    const std::optional<std::string> text = ReplayTextFromLink(*bytes, Unbounded, fault);
    ASSERT_TRUE(text.has_value()) << fault;
    const Replay opened = Parsed(*text);
    EXPECT_EQ(opened.challenge, 0x8badf00d5eed2026ULL);
    EXPECT_EQ(GameOf(opened), GameOf(Parsed(ThinChecksForLink(challenge))));
}

TEST(CompactReplay, DamagedBytesAreRefusedWithTheirReason) {
    const std::string mark(CompactReplayMark);
    const std::string noHeader = mark + Bytes({0, 0});
    // key lines, draws, checks, end
    const std::string nothingElse = Bytes({0, 0, 0, 0});
    struct Case {
        const char* name;
        std::string bytes;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"a header holding a line break", mark + Bytes({3, 'a', '\n', 'b', 0}) + nothingElse,
         "a header holds a line break"},
        {"a frame past the largest",
         noHeader + Bytes({1, 0x80, 0x80, 0x80, 0x80, 0x08, 0, 0, 0, 0}),
         "a frame past 2147483647"},
        {"two frames that add up past the largest",
         noHeader + Bytes({2, 0xfe, 0xff, 0xff, 0xff, 0x07, 5, 0, 0, 0, 0, 0}),
         "a frame past 2147483647"},
        {"a draw past the largest", noHeader + Bytes({0, 1, 0x80, 0x80, 0x80, 0x80, 0x08, 0, 0}),
         "a draw past 2147483647"},
        // 2^32: its bits lie past 32 from the fifth byte on, where a 32-bit reading wraps to 0.
        {"a frame step of 2^32", noHeader + Bytes({1, 0x80, 0x80, 0x80, 0x80, 0x10, 0, 0, 0, 0}),
         "a frame past 2147483647"},
        {"a draw of 2^32", noHeader + Bytes({0, 1, 0x80, 0x80, 0x80, 0x80, 0x10, 0, 0}),
         "a draw past 2147483647"},
        {"a draw of 2^32 + 5", noHeader + Bytes({0, 1, 0x85, 0x80, 0x80, 0x80, 0x10, 0, 0}),
         "a draw past 2147483647"},
        {"a number past 64 bits",
         noHeader +
             Bytes({0, 1, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01, 0, 0}),
         "a number runs on past 64 bits"},
        {"more checks than bytes for them", noHeader + Bytes({0, 0, 100, 0, 0}),
         "it ends too soon"},
        {"a billion key lines in a few bytes", noHeader + Bytes({0x80, 0x94, 0xeb, 0xdc, 0x03}),
         "it ends too soon"},
        {"an end marker neither 0 nor 1", noHeader + Bytes({0, 0, 0, 2}), "an end marker of 2"},
        {"not the compact form", "vorblex replay 1\n", "it does not start as a compact replay"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FaultOf(row.bytes), row.reason);
    }
}

// A few bytes of compact form can stand for many times as much text: the bound is kept while
// expanding, whatever part of the replay goes past it.
TEST(CompactReplay, ExpandsToNoMoreThanItsBound) {
    const std::string mark(CompactReplayMark);
    std::string manyDraws = mark + Bytes({0, 0, 0}) + Bytes({0x80, 0x89, 0x7a});  // 2,000,000
    manyDraws += std::string(2'000'000, '\x7f') + Bytes({0, 0});
    const std::string game = CompactReplay(Parsed(ShortGame()));
    const struct {
        const char* name;
        std::string compact;
        std::size_t bound;
    } cases[] = {
        {"two million draws", manyDraws, 1'000'000},
        {"the header", game, 20},
        {"the key and check lines", game, 200},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FaultOf(row.compact, row.bound),
                  "it holds a replay of more than " + std::to_string(row.bound) + " bytes");
    }
    EXPECT_EQ(Parsed(Expanded(manyDraws)).draws.size(), 2'000'000u);
}
