// Frame pacing: each frame sleeps until its slot in a one-second cycle of 60 slots.
#include "app/FrameRate.h"

#include <cstdint>

#include "app/SingleInstance.h"
#include "platform/Kit.h"

namespace {

constexpr int CycleMs = 1000;
constexpr double SlotMs = 16.666666666666668;

// The millisecond clock counts 31 bits and then starts again from 0.
constexpr std::uint32_t ClockRange = 0x80000000u;

// Milliseconds from one clock reading to a later one, right across the clock's wrap.
int ClockMsBetween(int earlier, int later) {
    const std::uint32_t difference =
        static_cast<std::uint32_t>(later) - static_cast<std::uint32_t>(earlier);
    return static_cast<int>(difference % ClockRange);
}

}  // namespace

void FrameRate::Wait() {
    const int waitMs = WaitMs(MillisecondClock(0));
    // A late frame does not sleep; the later slots of its cycle make the time up.
    if (waitMs > 0) Sleep(waitMs);
    RecordFrameEnd(MillisecondClock(0));
    frameCounter = (frameCounter + 1) % FramesPerCycle;
}

// Time since the cycle start is taken modulo the clock's range, so it is never negative and
// no wait can be longer than the slot's own distance from the cycle start: one cycle at most,
// even when the clock wraps.
int FrameRate::WaitMs(int now) const {
    const bool firstFrameOfRun = frameCounter == 0 && completedCycles == 0;
    if (firstFrameOfRun) return 0;
    return SlotEndMs() - ClockMsBetween(cycleStart, now);
}

// Slots end at the truncated multiples of a sixtieth of a second from the cycle start. For
// frame 0 the cycle start is still the one of the cycle now ending, which it closes at 1000.
int FrameRate::SlotEndMs() const {
    if (frameCounter == 0) return CycleMs;
    return static_cast<int>(frameCounter * SlotMs);
}

void FrameRate::RecordFrameEnd(int now) {
    if (frameCounter == 0) cycleStart = now;
    frameTimes[frameCounter] = ClockMsBetween(previousTime, now);
    previousTime = now;
    if (frameCounter == FramesPerCycle - 1) CloseCycle();
}

void FrameRate::CloseCycle() {
    double sumMs = 0.0;
    for (int frameMs : frameTimes) sumMs += frameMs;
    averageFrameTime = sumMs / FramesPerCycle;
    if (completedCycles < MeasuredFromCycle) ++completedCycles;
}

void CreateFrameRate() { SingleInstance<FrameRate>::Create(); }
void DestroyFrameRate() { SingleInstance<FrameRate>::Destroy(); }
FrameRate* GetFrameRate() { return SingleInstance<FrameRate>::Get(); }
