// The frame loop's exits and the program's exit codes.
#include <gtest/gtest.h>

#include "support/HeadlessRun.h"

TEST(Spine, WindowCloseEndsTheRunWithExitCodeZero) {
    const RunResult run = RunHeadless({.frames = 5});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.framesPresented, 5);
    EXPECT_TRUE(HeadlessKitEnded());
}

TEST(Spine, KitThatCannotStartGivesMinusOne) {
    const RunResult run = RunHeadless({.frames = 5, .failInit = true});
    EXPECT_EQ(run.exitCode, -1);
    EXPECT_EQ(run.framesPresented, 0);
}

TEST(Spine, EscapeEndsTheProgramInTheFirstFrameItIsSeen) {
    const RunResult run = RunHeadless({.frames = 100, .keys = "3 Escape"});
    EXPECT_EQ(run.exitCode, 0);
    // Frames 0 to 2 are stepped and presented; frame 3 is neither.
    EXPECT_EQ(run.framesPresented, 3);
    EXPECT_EQ(run.trace.size(), 3u);
}
