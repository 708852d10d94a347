// A replay thinned for a link keeps every line but checks, and keeps just the checks that hold
// consecutive ones at most a second apart: the first, the last, and those a gap needs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "replay-format/LinkReplay.h"
#include "replay-format/ReplayFile.h"
#include "replay-format/ReplayLines.h"

namespace {

// A game with a key line before each check, as the recorder writes one, ending after the last.
std::string GameCheckedAt(const std::vector<int>& frames) {
    std::string text = ReplayHeaderLines("v1", "2026-01-02T03:04:05Z") + "# a comment\n";
    std::uint8_t keys[KeyCount]{};
    for (const int frame : frames) {
        keys[1] = static_cast<std::uint8_t>(1 - keys[1]);
        text += KeyLine(frame, keys) + CheckLine(frame, static_cast<std::uint64_t>(frame));
    }
    return text + EndLine(frames.empty() ? 0 : frames.back() + 1, 7);
}

std::vector<int> CheckFrames(const std::string& text) {
    Replay replay;
    ReplayFileError error;
    EXPECT_TRUE(ParseReplay(text, replay, error)) << error.line << ": " << error.message;
    std::vector<int> frames;
    for (const ReplayCheck& check : replay.checks) frames.push_back(check.frame);
    return frames;
}

std::string WithoutChecks(const std::string& text) {
    std::string kept;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start) + 1;
        if (text.compare(start, 6, "check ") != 0) kept += text.substr(start, end - start);
        start = end;
    }
    return kept;
}

struct ThinningCase {
    const char* name;
    std::vector<int> checks;
    std::vector<int> kept;
};

}  // namespace

TEST(LinkReplay, KeepsChecksAtMostASecondApartAndEveryOtherLine) {
    const std::vector<ThinningCase> cases = {
        {"every half second", {0, 30, 60, 90, 120, 150, 180}, {0, 60, 120, 180}},
        {"a second apart exactly", {0, 60, 120}, {0, 60, 120}},
        {"busy frames between", {0, 5, 6, 40, 59, 61, 62, 100, 130}, {0, 59, 100, 130}},
        {"a frame more than a second apart keeps both", {0, 60, 61, 121}, {0, 60, 61, 121}},
        {"one check", {0}, {0}},
        {"none", {}, {}},
    };
    for (const ThinningCase& row : cases) {
        SCOPED_TRACE(row.name);
        const std::string game = GameCheckedAt(row.checks);
        const std::string thinned = ThinChecksForLink(game);
        EXPECT_EQ(CheckFrames(thinned), row.kept);
        EXPECT_EQ(WithoutChecks(thinned), WithoutChecks(game));
    }
}
