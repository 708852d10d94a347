// Every way the program can end: the window closed in each scene and state, Escape in each,
// "exit" on the title screen, and game over. Each ends with exit code 0, ends the kit and
// frees every game object; leaks would show in the sanitizer build.
#include <gtest/gtest.h>

#include <string>

#include "app/FrameRate.h"
#include "app/InputState.h"
#include "menu/OptionMenu.h"
#include "menu/TitleMenu.h"
#include "piece/PieceControl.h"
#include "play/BlockField.h"
#include "support/ClearSoundDir.h"
#include "support/FirstClearScript.h"
#include "support/HeadlessRun.h"
#include "text/CubeText.h"

namespace {

// The last stepped frame of a run shows where it ended.
struct Place {
    const char* name;
    std::string keys;
    int lastFrame;      // the last frame stepped before the end
    const char* scene;  // as the trace names it
    bool flashing;
    bool paused;
};

// The flash of the first clear runs from frame 114 to 177.
const Place Places[] = {
    {"title screen", "", 9, "title", false, false},
    {"option screen", "0 Down\n1\n2 Enter\n3\n", 9, "option", false, false},
    {"play", "0 Enter\n1\n20 Left\n21\n30 Z\n31\n", 59, "play", false, false},
    {"during a flash", OneGameScript(0), 129, "play", true, false},
    {"under the pause overlay", "0 Enter\n1\n30 Enter\n31\n", 49, "play", false, true},
    {"paused during a flash", OneGameScript(0) + "120 Enter\n121\n", 139, "play", true, true},
};

bool ObjectsAreFreed() {
    return GetInputState() == nullptr && GetFrameRate() == nullptr && GetOptionMenu() == nullptr &&
           GetCubeText() == nullptr && GetTitleMenu() == nullptr && GetPieceControl() == nullptr &&
           GetBlockField() == nullptr;
}

bool Says(const std::string& traceLine, const std::string& key, const std::string& value) {
    return traceLine.find("\"" + key + "\":" + value) != std::string::npos;
}

void ExpectCleanEnd(const RunResult& run, int presented) {
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.framesPresented, presented);
    EXPECT_TRUE(HeadlessKitEnded());
    EXPECT_TRUE(ObjectsAreFreed());
}

void ExpectEndedAt(const RunResult& run, const Place& place) {
    ExpectCleanEnd(run, place.lastFrame + 1);
    ASSERT_EQ(run.trace.size(), static_cast<std::size_t>(place.lastFrame + 1));
    const std::string& last = run.trace.back();
    EXPECT_TRUE(Says(last, "scene", std::string("\"") + place.scene + "\"")) << last;
    EXPECT_TRUE(Says(last, "flashing", place.flashing ? "true" : "false")) << last;
    EXPECT_TRUE(Says(last, "paused", place.paused ? "true" : "false")) << last;
}

TEST(Shutdown, ClosingTheWindowEndsCleanlyInEveryScene) {
    ClearSoundDir soundDir;
    for (const Place& place : Places) {
        SCOPED_TRACE(place.name);
        // The window closes at the head of the frame after the last one stepped.
        const RunResult run = RunHeadless({.frames = place.lastFrame + 1,
                                           .keys = place.keys,
                                           .randomValues = BagIJLThenSmallest()});
        ExpectEndedAt(run, place);
    }
}

TEST(Shutdown, EscapeEndsCleanlyInEveryScene) {
    ClearSoundDir soundDir;
    for (const Place& place : Places) {
        SCOPED_TRACE(place.name);
        const int escapeFrame = place.lastFrame + 1;
        const RunResult run =
            RunHeadless({.frames = escapeFrame + 100,
                         .keys = place.keys + std::to_string(escapeFrame) + " Escape\n",
                         .randomValues = BagIJLThenSmallest()});
        ExpectEndedAt(run, place);
    }
}

TEST(Shutdown, EveryOtherEndIsCleanToo) {
    struct End {
        const char* name;
        std::string keys;
        int frames;
        int presented;
    };
    ClearSoundDir soundDir;
    const End ends[] = {
        {"Escape held from the start", "0 Escape\n", 50, 0},
        {"\"exit\" on the title screen", "0 Down\n1\n2 Down\n3\n4 Enter\n5\n", 50, 5},
        {"\"exit\" after a visit to the option screen",
         "0 Down\n1\n2 Enter\n3\n4 Up\n5\n6 Enter\n7\n8 Down\n9\n10 Enter\n11\n", 50, 11},
        {"game over", OneGameScript(3000), 3000, -1},
    };
    for (const End& end : ends) {
        SCOPED_TRACE(end.name);
        const RunResult run = RunHeadless(
            {.frames = end.frames, .keys = end.keys, .randomValues = BagIJLThenSmallest()});
        const int presented = end.presented >= 0 ? end.presented : run.framesPresented;
        ExpectCleanEnd(run, presented);
        EXPECT_LT(run.framesPresented, end.frames) << "the game ended before the window closed";
    }
}

}  // namespace
