// The real frame loop on the virtual clock: its pacing, its frame counter, the FPS readout, and
// that nothing but the readout depends on time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Palette.h"
#include "app/spine/LoadState.h"
#include "app/spine/Program.h"
#include "platform/Canvas.h"
#include "support/HeadlessRun.h"
#include "text/CubeText.h"

namespace {

// The tests observe whole runs from three sides: the clock at each present, the counter in the
// trace lines, and the pixels of chosen frames. PresentTimes sets up the headless kit and calls
// RunVorblex itself so that it can hook the present callback; the other tests go through
// RunHeadless. What the readout shows is judged by drawing the expected text alone and comparing
// the blue pixels of its box.
constexpr int ClockWrapsAt = 0x7FFFFFFF;

// The readout lies within this top-left box.
constexpr int ReadoutRight = 200;
constexpr int ReadoutBottom = 20;

bool InReadoutBox(int x, int y) { return x < ReadoutRight && y < ReadoutBottom; }

// The unwrapped clock at every PresentFrame of a run.
std::vector<long long> PresentTimes(int frames, int frameCostMs, int clockStartMs) {
    std::vector<long long> times;
    HeadlessSetup setup;
    setup.frames = frames;
    setup.frameCostMs = frameCostMs;
    setup.clockStartMs = clockStartMs;
    // The callback writes to a local by reference, which holds because RunVorblex returns before
    // this function does.
    setup.onPresent = [&times](int, const Canvas&) { times.push_back(HeadlessClockMs()); };
    SetUpHeadless(std::move(setup));
    RestoreLoadState();
    EXPECT_EQ(RunVorblex(), 0);
    return times;
}

// Multiplying before dividing keeps rounding from adding up: frame 2 ends at 2000 / 60 = 33, not 2
// * 16 = 32, and frame 61 at 1000 + 16 = 1016.
long long OnTimeEnd(int frame) { return frame / 60 * 1000LL + frame % 60 * 1000 / 60; }

int CounterOf(const std::string& traceLine) {
    const std::string key = "\"counter\":";
    return std::stoi(traceLine.substr(traceLine.find(key) + key.size()));
}

// Which pixels of the readout box are blue.
std::vector<bool> BlueInReadoutBox(const std::vector<Color>& pixels) {
    // Only blue counts, so other colours behind the text in a real frame do not matter when it is
    // compared with text on black.
    std::vector<bool> blue;
    for (int y = 0; y < ReadoutBottom; ++y) {
        for (int x = 0; x < ReadoutRight; ++x)
            blue.push_back(pixels[y * Canvas::Width + x] == ColorBlue());
    }
    return blue;
}

std::vector<Color> ReadoutAlone(const char* text) {
    // This draws over the shared canvas, so it is called only once the run has returned its shots.
    TheCanvas().Clear(ColorBlack());
    CubeText::DrawString(0, 0, text, ColorBlue(), 16, 1);
    return {TheCanvas().Pixels(), TheCanvas().Pixels() + Canvas::Width * Canvas::Height};
}

}  // namespace

TEST(FrameLoopTiming, PresentsOnTheSixtiethsOfEachSecond) {
    // The last start makes the clock wrap in the middle of the run: 200 frames take about 3.3
    // seconds, and only 700 ms are left.
    for (int clockStartMs : {0, 123'456, ClockWrapsAt - 700}) {
        SCOPED_TRACE("clock starting at " + std::to_string(clockStartMs));
        const std::vector<long long> times = PresentTimes(200, 4, clockStartMs);
        ASSERT_EQ(times.size(), 200u);
        EXPECT_EQ(times[0], clockStartMs + 4LL);  // the first frame does not wait
        for (int f = 0; f < 200; ++f) EXPECT_EQ(times[f] - times[0], OnTimeEnd(f)) << "frame " << f;
    }
}

TEST(FrameLoopTiming, CounterGoesRoundTheCycleInEveryFrame) {
    const RunResult run = RunHeadless({.frames = 125});
    ASSERT_EQ(run.trace.size(), 125u);
    for (int f = 0; f < 125; ++f) EXPECT_EQ(CounterOf(run.trace[f]), f % 60) << "frame " << f;
}

// The first cycle's mean includes a first frame timed from nothing, so the readout waits
// for the second cycle before it shows a rate.
TEST(FrameLoopTiming, ReadoutShowsNoRateUntilTheSecondCycleEnds) {
    const RunResult run = RunHeadless({.frames = 125,
                                       .shotFrames = {0, 60, 119, 120},
                                       .frameCostMs = 5,
                                       .clockStartMs = 5'000'000});
    const auto noRate = BlueInReadoutBox(ReadoutAlone("FPS[--.-]"));
    const auto sixty = BlueInReadoutBox(ReadoutAlone("FPS[60.0]"));
    // If both texts gave the same blue pixels, the checks below could not tell them apart.
    ASSERT_NE(noRate, sixty);
    EXPECT_EQ(BlueInReadoutBox(run.shots.at(0)), noRate);
    EXPECT_EQ(BlueInReadoutBox(run.shots.at(60)), noRate);
    // The first two cycles are frames 0 to 119, so frame 119 is the last without a rate and frame
    // 120 the first with one.
    EXPECT_EQ(BlueInReadoutBox(run.shots.at(119)), noRate);
    EXPECT_EQ(BlueInReadoutBox(run.shots.at(120)), sixty);
}

TEST(FrameLoopTiming, OnlyTheReadoutDependsOnTime) {
    const std::vector<int> shots = {0, 59, 60, 130, 200};
    const RunResult quick =
        RunHeadless({.frames = 210, .keys = "40 Down\n45\n", .shotFrames = shots});
    // At 29 ms a frame this run misses every slot of about 16 ms, and its clock wraps after a
    // little over 100 frames. Down is held from frame 40 to 44 in both runs, so the later shots
    // also cover play after a key press.
    const RunResult slow = RunHeadless({.frames = 210,
                                        .keys = "40 Down\n45\n",
                                        .shotFrames = shots,
                                        .frameCostMs = 29,
                                        .clockStartMs = ClockWrapsAt - 3000});
    EXPECT_EQ(quick.trace, slow.trace);
    for (int frame : shots) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        int differing = 0;
        for (int y = 0; y < Canvas::Height; ++y) {
            for (int x = 0; x < Canvas::Width; ++x) {
                const std::size_t at = static_cast<std::size_t>(y) * Canvas::Width + x;
                // The readout box is left out because the two runs may rightly show different
                // rates there.
                if (!InReadoutBox(x, y) && quick.shots.at(frame)[at] != slow.shots.at(frame)[at]) {
                    ++differing;
                }
            }
        }
        EXPECT_EQ(differing, 0);
    }
}
