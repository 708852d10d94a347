// The option screen through key scripts on the real frame loop, reached from the title menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/HeadlessRun.h"
#include "support/TraceField.h"

namespace {

// Down to "Option" and Enter: the option screen runs from frame 3, all keys up from then on.
const std::string ToOptionScreen = "0 Down\n1\n2 Enter\n3\n";
// Enter goes down in frame 2, and the trace first shows the option screen one frame later. The
// trace is indexed by frame number.
constexpr int FirstOptionFrame = 3;
// Leaves two frames with all keys up on the option screen, so the press is a fresh one.
constexpr int PressFrame = 5;

// The keys are appended to the opening script, so their frame numbers count from the start of the
// run and must come after 3. The frames argument is the whole run's length: with 13, the last
// trace index is 12.
RunResult RunOptions(const std::string& keys, int frames) {
    return RunHeadless({.frames = frames, .keys = ToOptionScreen + keys});
}

}  // namespace

TEST(OptionMenu, ReachedFromTheTitleItStartsOnSoundWithTheDefaultSwitches) {
    const RunResult run = RunOptions("", 6);
    const std::string& line = run.trace[FirstOptionFrame];
    EXPECT_EQ(TraceText(line, "scene"), "option");
    EXPECT_EQ(TraceInt(line, "optionCursor"), 0);
    EXPECT_EQ(TraceValue(line, "switches"), "[true,false,false]");
}

TEST(OptionMenu, HeldKeysRepeatByTheirOwnRules) {
    struct Row {
        const char* keys;  // held from PressFrame on
        const char* field;
        const char* initialValue;
        std::vector<int> actsAtHoldCounts;
    };
    // A key acts on its first frame, then pauses, then acts on each frame from hold count 30.
    // Right alone starts repeating one frame later, at 31; with both held, the result follows
    // Left's rule.
    const std::vector<Row> rows{
        {"Down", "optionCursor", "0", {1, 30, 31, 32}},
        {"Up", "optionCursor", "0", {1, 30, 31, 32}},
        {"Left", "switches", "[true,false,false]", {1, 30, 31, 32}},
        {"Right", "switches", "[true,false,false]", {1, 31, 32}},
        {"Left Right", "switches", "[true,false,false]", {1, 30, 31, 32}},
    };
    constexpr int HeldFrames = 32;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.keys);
        const RunResult run =
            RunOptions(std::to_string(PressFrame) + " " + row.keys, PressFrame + HeldFrames);
        std::vector<int> holds;
        for (int frame : FramesWhereChanged(run.trace, row.field, row.initialValue)) {
            // Drops changes from before the press and counts holds from 1: frame 5 is hold 1,
            // frame 34 is hold 30.
            if (frame >= PressFrame) holds.push_back(frame - PressFrame + 1);
        }
        EXPECT_EQ(holds, row.actsAtHoldCounts);
    }
}

TEST(OptionMenu, CursorWrapsBetweenSoundAndExit) {
    // The rows are numbered 0 to 3 from SOUND to exit: Up goes from 0 to 3, Down from 3 to 0, and
    // the next Down to 1.
    const RunResult run = RunOptions("5 Up\n6\n7 Down\n8\n9 Down\n10\n", 11);
    EXPECT_EQ(TraceInt(run.trace[5], "optionCursor"), 3);
    EXPECT_EQ(TraceInt(run.trace[7], "optionCursor"), 0);
    EXPECT_EQ(TraceInt(run.trace[9], "optionCursor"), 1);
}

TEST(OptionMenu, UpWinsOverDownAndUsesUpTheFrame) {
    // On GHOST, Up and Down and Left together: only Up acts.
    const RunResult run = RunOptions("5 Down\n6\n7 Up Down Left\n8\n", 9);
    // The cursor was on 1. Had Down acted as well, it would be back on 1; had Left acted, a switch
    // would have flipped.
    EXPECT_EQ(TraceInt(run.trace[7], "optionCursor"), 0);
    EXPECT_EQ(TraceValue(run.trace[7], "switches"), "[true,false,false]");
}

TEST(OptionMenu, LeftAndRightFlipOnlyTheSelectedSwitchAndNothingOnExit) {
    const RunResult run =
        RunOptions("5 Down\n6\n7 Right\n8\n9 Down\n10\n11 Down\n12\n13 Left\n14 Right\n15\n", 16);
    // The cursor is on row 1 here, so only the second switch turns on.
    EXPECT_EQ(TraceValue(run.trace[7], "switches"), "[true,true,false]");
    EXPECT_EQ(TraceInt(run.trace[11], "optionCursor"), 3);
    // Left in frame 13 and Right in frame 14 both fall on "exit" and must change nothing.
    EXPECT_EQ(TraceValue(run.trace[15], "switches"), "[true,true,false]");
    EXPECT_EQ(TraceText(run.trace[15], "scene"), "option");
}

TEST(OptionMenu, EnterOnASwitchRowDoesNothing) {
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        std::string keys;
        for (int step = 0; step < row; ++step) {
            // Each step is a press and a release, so Down counts as new each time. For row 2 this
            // gives presses in frames 4 and 6, well before Enter in frame 10.
            keys += std::to_string(4 + 2 * step) + " Down\n" + std::to_string(5 + 2 * step) + "\n";
        }
        keys += "10 Enter\n11\n";
        const RunResult run = RunOptions(keys, 13);
        EXPECT_EQ(TraceInt(run.trace[10], "optionCursor"), row);
        EXPECT_EQ(TraceText(run.trace[10], "scene"), "option");
        EXPECT_EQ(TraceValue(run.trace[10], "switches"), "[true,false,false]");
    }
}

TEST(OptionMenu, EnterWithAnArrowIsIgnoredAndStaysIgnoredWhileHeld) {
    // Up reaches "exit" in the frame Enter goes down; Enter is still down in the next frames.
    const RunResult run = RunOptions("5 Up Enter\n6 Enter\n", 10);
    // The cursor does stand on "exit", so it is the way Enter was pressed that keeps the screen
    // open.
    EXPECT_EQ(TraceInt(run.trace[9], "optionCursor"), 3);
    EXPECT_EQ(TraceText(run.trace[9], "scene"), "option");
}

// The opening keys are written out because ToOptionScreen lets go of Enter in frame 3, and this
// case needs it held.
TEST(OptionMenu, EnterHeldFromTheTitleDoesNotConfirmExit) {
    // The Enter that opened the screen is still down when Up reaches "exit".
    const RunResult run =
        RunHeadless({.frames = 12, .keys = "0 Down\n1\n2 Enter\n5 Enter Up\n6 Enter\n"});
    EXPECT_EQ(TraceInt(run.trace[11], "optionCursor"), 3);
    EXPECT_EQ(TraceText(run.trace[11], "scene"), "option");
}

TEST(OptionMenu, ExitCommitsTheSwitchesAndReturnsToTheTitle) {
    // GRID on, then "exit"; back on the title "Option" is still selected, and the next visit
    // starts on SOUND with the switches as they were left.
    const std::string keys =
        "5 Up\n6\n7 Up\n8\n9 Right\n10\n11 Down\n12\n13 Enter\n14\n16 Enter\n17\n";
    // The cursor goes 0, 3, 2 by the two Ups, Right flips GRID, and Down returns to 3 for Enter in
    // frame 13.
    const RunResult run = RunOptions(keys, 19);
    EXPECT_EQ(TraceValue(run.trace[12], "switches"), "[true,false,true]");
    EXPECT_FALSE(TraceFlag(run.trace[12], "grid")) << "switches reach the settings on exit only";

    const std::string& exitFrame = run.trace[13];
    EXPECT_EQ(TraceText(exitFrame, "scene"), "title");
    EXPECT_TRUE(TraceFlag(exitFrame, "sound"));
    EXPECT_FALSE(TraceFlag(exitFrame, "ghost"));
    EXPECT_TRUE(TraceFlag(exitFrame, "grid"));
    // The cursor is already reset in the frame that leaves the screen, not on the next visit.
    EXPECT_EQ(TraceInt(exitFrame, "optionCursor"), 0);

    // Title row 1 is "Option", so the Enter in frame 16 needs no arrow first.
    EXPECT_EQ(TraceInt(run.trace[15], "titleCursor"), 1);
    EXPECT_EQ(TraceText(run.trace[16], "scene"), "option");
    EXPECT_EQ(TraceInt(run.trace[17], "optionCursor"), 0);
    EXPECT_EQ(TraceValue(run.trace[17], "switches"), "[true,false,true]");
}

TEST(OptionMenu, SwitchesFlippedBackBeforeExitCommitTheirCurrentState) {
    // Two Lefts on SOUND cancel out, then Up wraps from 0 to 3 for the Enter.
    const std::string keys = "5 Left\n6\n7 Left\n8\n9 Up\n10\n11 Enter\n12\n";
    const RunResult run = RunOptions(keys, 13);
    EXPECT_EQ(TraceText(run.trace[11], "scene"), "title");
    EXPECT_TRUE(TraceFlag(run.trace[11], "sound"));
}

TEST(OptionMenu, TheConfirmingFrameDrawsNothing) {
    constexpr int ConfirmFrame = 7;
    const RunResult run = RunHeadless({.frames = 9,
                                       .keys = ToOptionScreen + "5 Up\n6\n7 Enter\n",
                                       .shotFrames = {6, ConfirmFrame}});
    // Makes sure the shot examined below really is the frame that left the screen.
    ASSERT_EQ(TraceText(run.trace[ConfirmFrame], "scene"), "title");
    // Outside the FPS readout, the confirming frame is the black of the cleared back buffer.
    constexpr int ReadoutRight = 160, ReadoutBottom = 24;
    const std::vector<Color>& pixels = run.shots.at(ConfirmFrame);
    for (int y = 0; y < ScreenHeight; ++y) {
        for (int x = 0; x < ScreenWidth; ++x) {
            if (x < ReadoutRight && y < ReadoutBottom) continue;
            // Fatal, so a wrong frame reports its first bad pixel and not one failure for every
            // pixel.
            ASSERT_EQ(pixels[y * ScreenWidth + x], 0u) << "at " << x << "," << y;
        }
    }
    // The middle pixel, x 320 and y 240, shows that the screen was being drawn until then, so the
    // black frame is not just a blank run.
    EXPECT_EQ(run.shots.at(6)[ScreenWidth * 240 + 320], 0xFFFFFFu) << "the frame before is white";
}
