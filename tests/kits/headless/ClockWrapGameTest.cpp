// The 31-bit millisecond clock wrapping in the middle of a game changes nothing the player can
// see: the same frames, on the same sixtieths of a second, with no wait longer than a cycle.
#include <gtest/gtest.h>

#include "kits/headless/HeadlessKit.h"
#include "support/ClearSoundDir.h"
#include "support/FirstClearScript.h"
#include "support/HeadlessRun.h"

namespace {

constexpr int ClockWrapsAtMs = 0x7FFFFFFF;

struct TimedRun {
    RunResult run;
    long long elapsedMs;
};

TimedRun PlayFirstClearFrom(int clockStartMs) {
    constexpr int Frames = 400;
    TimedRun timed{RunHeadless({.frames = Frames,
                                .keys = OneGameScript(Frames),
                                .randomValues = BagIJLThenSmallest(),
                                .frameCostMs = 3,
                                .clockStartMs = clockStartMs,
                                .soundMs = 300}),
                   0};
    timed.elapsedMs = HeadlessClockMs() - clockStartMs;
    return timed;
}

TEST(ClockWrap, AGameAcrossTheWrapPlaysExactlyAsAnyOther) {
    ClearSoundDir soundDir;
    const TimedRun plain = PlayFirstClearFrom(1'000'000);
    // Wraps in frame 60, while the first pieces fall; the flash and its sound come after it.
    const TimedRun wrapping = PlayFirstClearFrom(ClockWrapsAtMs - 1000);
    EXPECT_EQ(wrapping.run.exitCode, 0);
    ASSERT_EQ(wrapping.run.trace.size(), plain.run.trace.size());
    for (std::size_t f = 0; f < plain.run.trace.size(); ++f) {
        ASSERT_EQ(wrapping.run.trace[f], plain.run.trace[f]) << "frame " << f;
    }
    EXPECT_EQ(wrapping.elapsedMs, plain.elapsedMs);
}

}  // namespace
