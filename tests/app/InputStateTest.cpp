// Hold counts: 1 on a fresh press, one more each frame held, 0 once released.
#include <gtest/gtest.h>

#include "app/InputState.h"
#include "app/KeyCodes.h"
#include "support/HeadlessRun.h"

namespace {

// Refreshes a fresh InputState once per frame against a key script, returning the counts of
// one key.
std::vector<int> CountsOf(int code, std::string_view script, int frames) {
    HeadlessSetup setup;
    setup.frames = frames + 1;
    setup.keyChanges = Keys(script);
    SetUpHeadless(std::move(setup));
    InputState input;
    std::vector<int> counts;
    for (int frame = 0; frame < frames; ++frame) {
        PumpWindowMessages();
        input.Refresh();
        counts.push_back(input.HeldFrames(code));
    }
    return counts;
}

TEST(InputState, CountsConsecutiveFramesHeld) {
    EXPECT_EQ(CountsOf(KeyLeft, "2 Left\n5\n6 Left\n", 8),
              (std::vector<int>{0, 0, 1, 2, 3, 0, 1, 2}));
}

TEST(InputState, KeyDownAtStartIsAFreshPress) {
    EXPECT_EQ(CountsOf(KeyEnter, "0 Enter\n", 3), (std::vector<int>{1, 2, 3}));
}

TEST(InputState, OtherKeysDoNotDisturbACount) {
    EXPECT_EQ(CountsOf(KeyZ, "0 Z\n1 Z X\n2 Z\n", 3), (std::vector<int>{1, 2, 3}));
}

TEST(InputState, CodesOutsideTheKeyboardReadAsUp) {
    InputState input;
    EXPECT_EQ(input.HeldFrames(-1), 0);
    EXPECT_EQ(input.HeldFrames(KeyCount), 0);
}

TEST(Spine, EscapeEndsTheProgramOnAnyNonzeroCount) {
    // Escape held from the very start: the first frame is neither stepped nor presented.
    const RunResult run = RunHeadless({.frames = 50, .keys = "0 Escape\n"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.framesPresented, 0);
    EXPECT_TRUE(run.trace.empty());
}

}  // namespace
