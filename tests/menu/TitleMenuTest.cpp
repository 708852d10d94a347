// The title menu through key scripts on the real frame loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/HeadlessRun.h"
#include "support/TraceField.h"

namespace {

// Drives the title menu with scripted keys through whole headless runs and judges it by the
// per-frame trace each run leaves. A script line gives a frame number and the keys down from that
// frame until the next line, so a line with a bare number releases them. Each test reads the
// cursor or scene from the trace entry of the frame where a key went down, since the menu reacts
// within that frame. Every run is separate, so no cursor or scene carries over between rows.
constexpr int PressFrame = 5;

// The hold counts at which the title cursor moved while key was held from PressFrame on.
std::vector<int> HoldCountsOfMoves(const std::string& key, int heldFrames) {
    const RunResult run = RunHeadless(
        {.frames = PressFrame + heldFrames, .keys = std::to_string(PressFrame) + " " + key});
    std::vector<int> holds;
    for (int frame : FramesWhereChanged(run.trace, "titleCursor", "0")) {
        // The press frame itself counts as 1: a move in frame 5 gives hold count 1, one in frame
        // 39 gives 35.
        holds.push_back(frame - PressFrame + 1);
    }
    return holds;
}

}  // namespace

TEST(TitleMenu, HeldArrowMovesOnceThenEveryFifthFrameFrom35) {
    struct Row {
        const char* key;
        int heldFrames;
        std::vector<int> moves;
    };
    // The row held for 34 frames stops one short of the first repeat, so a repeat that came early
    // would show up there as a second move.
    const std::vector<Row> rows{
        {"Down", 45, {1, 35, 40, 45}},
        {"Up", 51, {1, 35, 40, 45, 50}},
        {"Down", 34, {1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.key) + " held " + std::to_string(row.heldFrames));
        EXPECT_EQ(HoldCountsOfMoves(row.key, row.heldFrames), row.moves);
    }
}

TEST(TitleMenu, CursorWrapsAroundBothWays) {
    struct Row {
        const char* name;
        const char* keys;
        std::vector<int> cursorAfterEachPress;
    };
    const std::vector<Row> rows{
        {"Down three times", "0 Down\n1\n2 Down\n3\n4 Down\n5\n", {1, 2, 0}},
        {"Up from Game Start", "0 Up\n1\n", {2}},
        {"Up twice", "0 Up\n1\n2 Up\n3\n", {2, 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const RunResult run = RunHeadless({.frames = 8, .keys = row.keys});
        ASSERT_EQ(run.trace.size(), 8u);
        // Press n goes down in frame 2n and is released in the frame after, so even trace entries
        // hold the cursor just after each press.
        for (std::size_t press = 0; press < row.cursorAfterEachPress.size(); ++press) {
            EXPECT_EQ(TraceInt(run.trace[2 * press], "titleCursor"),
                      row.cursorAfterEachPress[press])
                << "press " << press;
        }
    }
}

// The first Down brings the cursor to 1, where a Down acting alone would give 2 and an Up alone 0.
TEST(TitleMenu, DownAndUpInTheSameFrameCancelOut) {
    const RunResult run = RunHeadless({.frames = 3, .keys = "0 Down\n1\n2 Down Up\n"});
    EXPECT_EQ(TraceInt(run.trace[2], "titleCursor"), 1);
}

// Had Up taken effect before Enter, the cursor would be on 0 and the scene would turn to "play".
TEST(TitleMenu, EnterConfirmsTheButtonSelectedBeforeThisFrame) {
    const RunResult run = RunHeadless({.frames = 4, .keys = "0 Down\n1\n2 Up Enter\n"});
    EXPECT_EQ(TraceInt(run.trace[2], "titleCursor"), 1);
    EXPECT_EQ(TraceText(run.trace[2], "scene"), "option");
}

TEST(TitleMenu, EachButtonLeadsToItsScene) {
    struct Row {
        const char* keys;
        const char* scene;
    };
    const std::vector<Row> rows{
        {"2 Enter", "play"},
        {"0 Down\n1\n2 Enter", "option"},
        {"0 Up\n1\n2 Enter", "quit"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.scene);
        const RunResult run = RunHeadless({.frames = 4, .keys = row.keys});
        // Three entries are required, not four, because the "quit" row ends its run after frame 2.
        ASSERT_GE(run.trace.size(), 3u);
        EXPECT_EQ(TraceText(run.trace[1], "scene"), "title");
        EXPECT_EQ(TraceText(run.trace[2], "scene"), row.scene);
    }
}

TEST(TitleMenu, ExitEndsTheProgramOneFrameLater) {
    const RunResult run = RunHeadless({.frames = 100, .keys = "0 Up\n1\n2 Enter"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.framesPresented, 3);
    EXPECT_EQ(run.trace.size(), 3u);
}

TEST(TitleMenu, HeldEnterConfirmsOnlyOnce) {
    // Enter goes down on "exit" of the option screen and stays down back on the title.
    const RunResult run =
        RunHeadless({.frames = 20, .keys = "0 Down\n1\n2 Enter\n3\n4 Up\n5\n6 Enter\n"});
    EXPECT_EQ(TraceText(run.trace[6], "scene"), "title");
    for (int frame = 7; frame < 20; ++frame) {
        EXPECT_EQ(TraceText(run.trace[frame], "scene"), "title") << "frame " << frame;
    }
    // The cursor still stands on the option button, so a held Enter that confirmed again would
    // have reopened the option screen.
    EXPECT_EQ(TraceInt(run.trace.back(), "titleCursor"), 1);
}
