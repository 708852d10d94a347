// Whole runs of the program on the headless kit: pause, the overlay's settings, and one game
// from the title screen to game over.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "support/ClearSoundDir.h"
#include "support/FirstClearScript.h"
#include "support/HeadlessRun.h"

namespace {

// The raw JSON value of a top-level key in a trace line: a number, a flag, a string, an
// object or an array.
std::string Value(const std::string& line, std::string_view key) {
    const std::string marker = "\"" + std::string(key) + "\":";
    std::size_t start = line.find(marker);
    if (start == std::string::npos) return "<missing " + std::string(key) + ">";
    start += marker.size();
    int depth = 0;
    bool inString = false;
    std::size_t end = start;
    for (; end < line.size(); ++end) {
        const char c = line[end];
        if (c == '"') inString = !inString;
        if (inString) continue;
        if (c == '{' || c == '[') ++depth;
        if (c == '}' || c == ']') {
            if (depth == 0) break;
            --depth;
        }
        if (c == ',' && depth == 0) break;
    }
    return line.substr(start, end - start);
}

// Row `visibleRow` of the well in a trace line, counted from the top.
std::string WellRow(const std::string& line, int visibleRow) {
    const std::string well = Value(line, "well");
    const std::size_t at = 1 + static_cast<std::size_t>(visibleRow) * 13;
    return well.substr(at + 1, 10);
}

// Enter on "Game Start" in frame 0; play begins in frame 1.
constexpr std::string_view StartGame = "0 Enter\n1\n";

}  // namespace

TEST(PlayGame, EnterPausesInTheFrameItGoesDownAndThePieceStops) {
    ClearSoundDir soundDir;
    const RunResult run =
        RunHeadless({.frames = 200,
                     .keys = std::string(StartGame) + "20 Enter\n21\n30 Down\n31\n40 Left\n41\n"});
    ASSERT_EQ(run.trace.size(), 200u);
    EXPECT_EQ(Value(run.trace[1], "paused"), "false") << "the Enter that started is still held";
    EXPECT_EQ(Value(run.trace[19], "paused"), "false");
    EXPECT_EQ(Value(run.trace[20], "paused"), "true");
    for (int frame = 21; frame < 200; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_EQ(Value(run.trace[frame], "piece"), Value(run.trace[20], "piece"));
        EXPECT_EQ(Value(run.trace[frame], "paused"), "true");
    }
    EXPECT_EQ(Value(run.trace[30], "optionCursor"), "1") << "Down went to the overlay";
}

TEST(PlayGame, SettingsCommittedInTheOverlayTakeEffectAndPlayResumes) {
    ClearSoundDir soundDir;
    const RunResult run = RunHeadless(
        {.frames = 100,
         .keys =
             std::string(StartGame) +
             "20 Enter\n21\n22 Down\n23\n24 Left\n25\n26 Down\n27\n28 Down\n29\n30 Enter\n31\n"});
    ASSERT_EQ(run.trace.size(), 100u);
    EXPECT_EQ(Value(run.trace[29], "switches"), "[true,true,false]");
    EXPECT_EQ(Value(run.trace[29], "ghost"), "false");
    EXPECT_EQ(Value(run.trace[29], "paused"), "true");
    EXPECT_EQ(Value(run.trace[30], "ghost"), "true");
    EXPECT_EQ(Value(run.trace[30], "paused"), "false");
    EXPECT_NE(Value(run.trace[99], "piece"), Value(run.trace[30], "piece")) << "it falls again";
}

TEST(PlayGame, OneGameFromTheTitleScreenToGameOver) {
    ClearSoundDir soundDir;
    constexpr int Frames = 3000;
    const RunResult run = RunHeadless(
        {.frames = Frames, .keys = OneGameScript(Frames), .randomValues = BagIJLThenSmallest()});
    ASSERT_GT(run.trace.size(), 180u);
    const auto& trace = run.trace;

    // First lock: the I lies in the bottom row's left four cells and the J comes in.
    EXPECT_EQ(WellRow(trace[39], 23), "..........");
    EXPECT_EQ(WellRow(trace[40], 23), "####......");
    EXPECT_EQ(Value(trace[40], "piece").substr(0, 9), "{\"type\":4");

    // First clear: the L completes the bottom row; the flash starts with the next frame.
    EXPECT_EQ(Value(trace[113], "score"), "0");
    EXPECT_EQ(Value(trace[114], "score"), "1000");
    EXPECT_EQ(Value(trace[114], "flashing"), "true");
    EXPECT_EQ(WellRow(trace[114], 23), "....#....#");
    EXPECT_EQ(Value(trace[115], "flashAlpha"), "251");
    EXPECT_EQ(Value(trace[177], "flashing"), "true");
    EXPECT_EQ(Value(trace[178], "flashing"), "false");
    EXPECT_EQ(Value(trace[178], "flashAlpha"), "255");

    // Game over: the frame of the lock that leaves a block on the fourth visible row is the
    // last one stepped and presented, and the program ends normally.
    const std::string& last = trace.back();
    const std::string& beforeLast = trace[trace.size() - 2];
    EXPECT_EQ(Value(last, "scene"), "\"quit\"");
    EXPECT_NE(WellRow(last, 3), "..........");
    EXPECT_EQ(WellRow(beforeLast, 3), "..........");
    EXPECT_EQ(Value(beforeLast, "scene"), "\"play\"");
    EXPECT_EQ(run.framesPresented, static_cast<int>(trace.size()));
    EXPECT_LT(run.framesPresented, Frames);
    EXPECT_EQ(run.exitCode, 0);
}

TEST(PlayGame, TheClearSoundRestartsDuringAFlashOnlyWithSoundOn) {
    struct Case {
        const char* name;
        int start;
        const char* settingsKeys;
        int expectedStarts;
    };
    // SOUND is switched off on the option screen before the game: Down to "Option", Enter,
    // Left on SOUND, Up to "exit", Enter, Up to "Game Start"; the game starts in frame 12.
    const Case cases[] = {
        {"sound on, a 90 ms clip and frames of about 17 ms", 0, "", 11},
        {"sound off", 12, "0 Down\n1\n2 Enter\n3\n4 Left\n5\n6 Up\n7\n8 Enter\n9\n10 Up\n11\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearSoundDir soundDir;
        const RunResult run = RunHeadless({.frames = c.start + 190,
                                           .keys = c.settingsKeys + OneGameScript(0, c.start),
                                           .randomValues = BagIJLThenSmallest(),
                                           .frameCostMs = 17,
                                           .soundMs = 90});
        ASSERT_EQ(run.trace.size(), static_cast<std::size_t>(c.start + 190));
        EXPECT_EQ(Value(run.trace[c.start + 114], "flashing"), "true");
        EXPECT_EQ(Value(run.trace[c.start + 114], "soundStarts"), "0");
        EXPECT_EQ(Value(run.trace.back(), "soundStarts"), std::to_string(c.expectedStarts));
    }
}
