// Replay files: what the recorder writes reads back the same, a faulty line is named, and a
// file cut off in the middle of a line keeps the whole lines before it.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "app/KeyCodes.h"
#include "replay-format/ReplayFile.h"
#include "replay-format/ReplayLines.h"

namespace {

// Checks ParseReplay from three sides: a game built with the recorder's own line writers must read
// back equal, texts cut short must keep their whole lines, and faulty texts must be refused with
// the right line number. Down turns key codes into the keyboard array that KeyLine takes and
// KeysAt is compared with; it uses each code directly as an index, so codes must lie below
// KeyCount. Each parse starts with a fresh Replay and ReplayFileError, so no case sees the results
// of another.
std::array<std::uint8_t, KeyCount> Down(std::initializer_list<int> codes) {
    std::array<std::uint8_t, KeyCount> keys{};
    for (int code : codes) keys[static_cast<std::size_t>(code)] = 1;
    return keys;
}

// The order of these lines matters to the parser. Frames may not go back, a key line must come
// before the check of its own frame, and the end must lie in a later frame than the last check.
// Here the checks are at 0 and 7 and the end at 9, so the gaps of 7 and 2 frames stay within the
// 60 allowed.
std::string RecordedGame() {
    const auto leftAndShift = Down({KeyLeft, 42});
    const auto none = Down({});
    return ReplayHeaderLines("v1.2-3-gabc", "2026-01-02T03:04:05Z") + DrawsLine({6, 0}) +
           CheckLine(0, 0x0123456789abcdefull) + KeyLine(7, leftAndShift.data()) +
           DrawsLine({2147483647}) + CheckLine(7, 42) + KeyLine(9, none.data()) +
           EndLine(9, 0xffffffffffffffffull);
}

TEST(ReplayFile, WhatTheRecorderWritesReadsBackTheSame) {
    Replay replay;
    ReplayFileError error;
    ASSERT_TRUE(ParseReplay(RecordedGame(), replay, error)) << error.line << ": " << error.message;
    EXPECT_EQ(replay.gameVersion, "v1.2-3-gabc");
    EXPECT_EQ(replay.recordedAt, "2026-01-02T03:04:05Z");
    // The size is asserted, not just expected, because the lines below index into the list and
    // would read past it if a change were lost.
    ASSERT_EQ(replay.keyChanges.Size(), 2u);
    EXPECT_EQ(replay.keyChanges.FrameAt(0), 7);
    EXPECT_EQ(replay.keyChanges.KeysAt(0), Down({KeyLeft, 42}));
    EXPECT_EQ(replay.keyChanges.FrameAt(1), 9);
    EXPECT_EQ(replay.keyChanges.KeysAt(1), Down({}));
    // The two draws lines sit on either side of a key line, yet their values join into one list in
    // file order.
    EXPECT_EQ(replay.draws, (std::vector<std::uint32_t>{6, 0, 2147483647}));
    ASSERT_EQ(replay.checks.size(), 2u);
    EXPECT_EQ(replay.checks[0].digest, 0x0123456789abcdefull);
    EXPECT_EQ(replay.checks[1].frame, 7);
    ASSERT_TRUE(replay.end.has_value());
    EXPECT_EQ(replay.end->frame, 9);
    EXPECT_EQ(replay.end->digest, 0xffffffffffffffffull);
    EXPECT_FALSE(replay.endsMidLine);
}

TEST(ReplayFile, AFileCutOffKeepsItsWholeLines) {
    // A last line without a newline is dropped when it may be incomplete: "random 1" could be the
    // start of a longer number, so only the draws 3 and 1 count. An end line with all 16 digest
    // digits is complete even without its newline, so it is kept and endsMidLine stays false. The
    // last case sits right on the gap limit: 60 - 0 and 120 - 60 are both 60 frames.
    const struct {
        const char* name;
        const char* text;
        std::size_t keyChanges, draws, checks;
        bool hasEnd, endsMidLine;
    } cases[] = {
        {"only the version line", "vorblex replay 1\n", 0, 0, 0, false, false},
        {"cut inside a key line", "vorblex replay 1\n3 Left\n12", 1, 0, 0, false, true},
        {"cut inside a draw", "vorblex replay 1\nrandom 3 1\nrandom 1", 0, 2, 0, false, true},
        {"cut inside a digest", "vorblex replay 1\ncheck 0 0123", 0, 0, 0, false, true},
        {"an end line without its newline", "vorblex replay 1\n0 Up\nend 4 0123456789abcdef", 1, 0,
         0, true, false},
        {"comments and blanks", "vorblex replay 1\r\n# a note\n\n 2 Z # pressed\r\n", 1, 0, 0,
         false, false},
        {"checks 60 frames apart, the start counting as one",
         "vorblex replay 1\ncheck 60 0123456789abcdef\n120 Up\nend 120 0123456789abcdef\n", 1, 0, 1,
         true, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        Replay replay;
        ReplayFileError error;
        // A refusal here ends the whole test, so the rows after the first failing one are not run.
        ASSERT_TRUE(ParseReplay(row.text, replay, error)) << error.line << ": " << error.message;
        EXPECT_EQ(replay.keyChanges.Size(), row.keyChanges);
        EXPECT_EQ(replay.draws.size(), row.draws);
        EXPECT_EQ(replay.checks.size(), row.checks);
        EXPECT_EQ(replay.end.has_value(), row.hasEnd);
        EXPECT_EQ(replay.endsMidLine, row.endsMidLine);
    }
}

TEST(ReplayFile, RefusesAFaultyLineByItsNumber) {
    const struct {
        const char* name;
        // A string_view keeps its length, which the NUL case needs: 17 bytes of version line and 6
        // of key line make 23, while a plain C string would stop after the 4.
        std::string_view text;
        int line;
        const char* says;
    } cases[] = {
        {"empty", "", 1, "not a vorblex replay"},
        {"a key script", "0 Enter\n", 1, "not a vorblex replay"},
        {"format 0", "vorblex replay 0\n", 1, "unknown replay format"},
        {"a newer format", "vorblex replay 2\n", 1, "newer"},
        {"an unknown word", "vorblex replay 1\nrandom 1\njump 3\n", 3, "unknown line"},
        {"random without values", "vorblex replay 1\nrandom\n", 2, "without values"},
        {"a negative draw", "vorblex replay 1\nrandom -1\n", 2, "not a chance draw"},
        {"a check without digest", "vorblex replay 1\ncheck 4\n", 2, "needs a frame"},
        {"capital hex digits", "vorblex replay 1\ncheck 4 0123456789ABCDEF\n", 2, "digest"},
        {"keys twice in a frame", "vorblex replay 1\n4 Up\n4 Down\n", 3, "out of order"},
        {"keys after the frame's check", "vorblex replay 1\ncheck 4 0123456789abcdef\n4 Up\n", 3,
         "out of order"},
        {"an end before the last check",
         "vorblex replay 1\ncheck 4 0123456789abcdef\nend 4 0123456789abcdef\n", 3, "out of order"},
        {"a second end", "vorblex replay 1\nend 4 0123456789abcdef\nend 5 0123456789abcdef\n", 3,
         "nothing may follow"},
        {"a cut line after the end", "vorblex replay 1\nend 4 0123456789abcdef\n5 Le", 3,
         "nothing may follow"},
        {"a scan code past 255", "vorblex replay 1\n4 256\n", 2, "unknown key"},
        {"a frame past 2^31 - 1", "vorblex replay 1\n2147483648\n", 2, "frame number"},
        {"a NUL byte", std::string_view("vorblex replay 1\n4\0 Up\n", 23), 2, "frame"},
        {"a control byte shown escaped", "vorblex replay 1\n4 \x1b[2J\xff\n", 2,
         "unknown key \"\\x1b[2J\\xff\""},
        // Work is bounded by the file: no short file may ask for a long run.
        {"an end far from the start", "vorblex replay 1\nend 2147483647 0000000000000000\n", 2,
         "2147483647 frames after the last check (frame 0)"},
        {"a check at the largest frame",
         "vorblex replay 1\n5 Enter\ncheck 5 0000000000000000\ncheck 2147483647 "
         "0000000000000000\n",
         4, "check at frame 2147483647"},
        {"keys at the largest frame", "vorblex replay 1\n2147483647 Enter\n", 2,
         "a key line at frame 2147483647"},
        {"a first check past frame 60", "vorblex replay 1\ncheck 61 0123456789abcdef\n", 2,
         "61 frames after the last check (frame 0)"},
        {"checks 61 frames apart",
         "vorblex replay 1\ncheck 30 0123456789abcdef\ncheck 91 0123456789abcdef\n", 3,
         "61 frames after the last check (frame 30)"},
        {"keys 61 frames after the last check",
         "vorblex replay 1\ncheck 30 0123456789abcdef\n91 Up\ncheck 91 0123456789abcdef\n", 3,
         "a key line at frame 91"},
        {"an end 61 frames after the last check",
         "vorblex replay 1\ncheck 30 0123456789abcdef\nend 91 0123456789abcdef\n", 3,
         "end at frame"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        Replay replay;
        ReplayFileError error;
        EXPECT_FALSE(ParseReplay(row.text, replay, error));
        EXPECT_EQ(error.line, row.line) << error.message;
        // Only a part of the message is compared, so its wording may change around that part, but
        // the line number must match exactly.
        EXPECT_NE(error.message.find(row.says), std::string::npos) << error.message;
    }
}

}  // namespace
