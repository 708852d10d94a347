// Frame pacing on the headless kit's virtual clock: slots, late frames, stalls and the wrap.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/FrameRate.h"
#include "app/spine/FpsReadout.h"
#include "kits/headless/HeadlessKit.h"
#include "platform/Kit.h"

namespace {

constexpr int ClockWrapsAt = 0x7FFFFFFF;  // the last reading before the clock starts again at 0
constexpr int UsualWorkMs = 3;

// Where frame f's wait ends, counted from the end of frame 0, when every frame is on time.
long long OnTimeEnd(int frame) { return frame / 60 * 1000LL + frame % 60 * 1000 / 60; }

// Drives one FrameRate as the frame loop does, with frames whose work takes virtual time.
class Pacing : public testing::Test {
protected:
    void SetUp() override { SetUpHeadless({.clockStartMs = 1000}); }

    // Runs `frames` frames, each with the work given for it or UsualWorkMs.
    void Run(int frames, const std::map<int, int>& workMs = {}) {
        for (int f = 0; f < frames; ++f) {
            const auto work = workMs.find(static_cast<int>(ends.size()));
            RunFrame(work == workMs.end() ? UsualWorkMs : work->second);
        }
    }

    // When frame f's wait ended, counted from the end of frame 0.
    long long EndOf(int frame) const { return ends.at(frame) - ends.at(0); }

    std::vector<long long> EndsFromFirst() const {
        std::vector<long long> relative;
        for (long long end : ends) relative.push_back(end - ends.front());
        return relative;
    }

    FrameRate rate;
    std::vector<int> counters;     // FrameCounter during each frame, before its wait
    std::vector<long long> waits;  // how long each frame's wait slept
    std::vector<long long> ends;   // the unwrapped clock when each frame's wait ended

private:
    void RunFrame(int workMs) {
        Sleep(workMs);  // on the headless kit this only moves the virtual clock on
        const long long before = HeadlessClockMs();
        counters.push_back(rate.FrameCounter());
        rate.Wait();
        waits.push_back(HeadlessClockMs() - before);
        ends.push_back(HeadlessClockMs());
    }
};

}  // namespace

TEST(PacingFirstFrame, DoesNotWait) {
    for (int clockStartMs : {0, 500, 5'000'000, ClockWrapsAt}) {
        SCOPED_TRACE("clock starting at " + std::to_string(clockStartMs));
        SetUpHeadless({.clockStartMs = clockStartMs});
        const long long startMs = clockStartMs;
        FrameRate rate;
        Sleep(UsualWorkMs);
        rate.Wait();
        EXPECT_EQ(HeadlessClockMs(), startMs + UsualWorkMs);
        Sleep(UsualWorkMs);
        rate.Wait();
        EXPECT_EQ(HeadlessClockMs(), startMs + UsualWorkMs + 16);
    }
}

TEST_F(Pacing, OnTimeFramesEndOnTheirSlots) {
    Run(181);
    EXPECT_EQ(EndOf(1), 16);
    EXPECT_EQ(EndOf(2), 33);
    EXPECT_EQ(EndOf(3), 50);
    EXPECT_EQ(EndOf(4), 66);
    EXPECT_EQ(EndOf(59), 983);
    EXPECT_EQ(EndOf(60), 1000);  // the 60th wait ends one second after the cycle start
    EXPECT_EQ(EndOf(61), 1016);
    for (int f = 0; f < 181; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        EXPECT_EQ(EndOf(f), OnTimeEnd(f));
    }
}

TEST_F(Pacing, SlowFrameIsMadeUpWithinItsCycle) {
    // Frame 10 starts at 150 and its work ends at 190, past the slots of frames 10 and 11.
    Run(61, {{10, 40}, {11, 0}});
    EXPECT_EQ(waits[10], 0);
    EXPECT_EQ(waits[11], 0);
    EXPECT_EQ(EndOf(10), 190);
    EXPECT_EQ(EndOf(11), 190);
    EXPECT_EQ(EndOf(12), 200);
    for (int f = 12; f <= 60; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        EXPECT_EQ(EndOf(f), OnTimeEnd(f));
    }
}

TEST_F(Pacing, StallLongerThanTheCycleIsNotMadeUpBeyondIt) {
    // Frame 20 starts at 316 and takes 1.5 seconds: the rest of the cycle runs without
    // sleeping, and the next cycle starts from the real time.
    Run(122, {{20, 1500}});
    const long long stallEnd = 316 + 1500;
    for (int f = 20; f <= 60; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        EXPECT_EQ(waits[f], 0);
    }
    EXPECT_EQ(EndOf(60), stallEnd + 40 * UsualWorkMs);
    for (int f = 60; f < 122; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        EXPECT_EQ(EndOf(f) - EndOf(60), OnTimeEnd(f - 60));
    }
}

TEST_F(Pacing, LateFrameZeroStartsTheNextCycleAtOnce) {
    Run(62, {{60, 40}});
    EXPECT_EQ(waits[60], 0);
    EXPECT_EQ(EndOf(60), 983 + 40);
    EXPECT_EQ(EndOf(61) - EndOf(60), 16);
}

TEST_F(Pacing, FrameCounterCountsTheCycle) {
    Run(125);
    EXPECT_EQ(std::vector<int>(counters.begin() + 57, counters.begin() + 62),
              (std::vector<int>{57, 58, 59, 0, 1}));
    for (int f = 0; f < 125; ++f) EXPECT_EQ(counters[f], f % 60) << "frame " << f;
}

TEST_F(Pacing, NoWaitIsLongerThanOneCycle) {
    Run(200, {{5, 0}, {59, 0}, {60, 2000}, {61, 0}, {130, 999}});
    for (int f = 0; f < 200; ++f) EXPECT_LE(waits[f], 1000) << "frame " << f;
}

// The same frames give the same schedule wherever the clock stands, also when its 31 bits
// run out in the middle of a cycle.
TEST(PacingAcrossClockWrap, KeepsTheSchedule) {
    const std::map<int, int> slowFrames = {{10, 40}, {11, 0}, {70, 1500}, {150, 25}};
    auto schedule = [&](int clockStartMs) {
        SetUpHeadless({.clockStartMs = clockStartMs});
        FrameRate rate;
        std::vector<long long> ends;
        for (int f = 0; f < 250; ++f) {
            const auto slow = slowFrames.find(f);
            Sleep(slow == slowFrames.end() ? UsualWorkMs : slow->second);
            rate.Wait();
            ends.push_back(HeadlessClockMs() - clockStartMs);
        }
        return std::pair(ends, std::string(FpsReadoutText(rate.AverageFrameTime()).data()));
    };
    const auto farFromTheWrap = schedule(1000);
    for (int clockStartMs : {ClockWrapsAt, ClockWrapsAt - 8, ClockWrapsAt - 500,
                             ClockWrapsAt - 1200, ClockWrapsAt - 2700}) {
        SCOPED_TRACE("clock starting at " + std::to_string(clockStartMs));
        EXPECT_EQ(schedule(clockStartMs), farFromTheWrap);
    }
}

TEST_F(Pacing, AverageIsMeasuredFromTheSecondCycleOn) {
    SetUpHeadless({.clockStartMs = 5'000'000});
    Run(60);
    // The first frame was timed from no frame at all, so the first cycle's mean is useless.
    EXPECT_FALSE(rate.HasMeasuredAverage());
    Run(59);
    EXPECT_FALSE(rate.HasMeasuredAverage());
    Run(1);
    ASSERT_TRUE(rate.HasMeasuredAverage());
    EXPECT_DOUBLE_EQ(rate.AverageFrameTime(), 1000.0 / 60);
    EXPECT_STREQ(FpsReadoutText(rate.AverageFrameTime()).data(), "FPS[60.0]");
}

TEST_F(Pacing, AverageFollowsSlowCycles) {
    // A cycle in which every frame takes 25 ms lasts 1.5 seconds: 40 frames per second.
    Run(120);
    std::map<int, int> slow;
    for (int f = 120; f < 180; ++f) slow[f] = 25;
    Run(60, slow);
    EXPECT_DOUBLE_EQ(rate.AverageFrameTime(), 25.0);
    EXPECT_STREQ(FpsReadoutText(rate.AverageFrameTime()).data(), "FPS[40.0]");
}

TEST(FpsReadoutText, ShowsTheRateWithOneDecimal) {
    struct Case {
        std::optional<double> averageMs;
        const char* text;
    };
    const Case cases[] = {
        {1000.0 / 60, "FPS[60.0]"},
        {16.0, "FPS[62.5]"},
        {17.0, "FPS[58.8]"},
        {2500.0, "FPS[0.4]"},
        {1.0 / 60, "FPS[60000.0]"},
        {std::nullopt, "FPS[--.-]"},
        {0.0, "FPS[--.-]"},
        {-16.0, "FPS[--.-]"},
        {std::numeric_limits<double>::quiet_NaN(), "FPS[--.-]"},
        {std::numeric_limits<double>::denorm_min(), "FPS[--.-]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_STREQ(FpsReadoutText(c.averageMs).data(), c.text);
    }
}
