// Paces the frame loop at 60 frames per second in one-second cycles of 60 slots, and counts
// the frames of each cycle (gravity is timed on that count).
#pragma once

#include <array>

class FrameRate {
public:
    static constexpr int FramesPerCycle = 60;

    void Wait();
    int FrameCounter() const { return frameCounter; }
    double AverageFrameTime() const { return averageFrameTime; }
    // Whether AverageFrameTime comes from a cycle whose every frame was timed. The first
    // cycle's does not: its first frame is timed from no earlier frame at all.
    bool HasMeasuredAverage() const { return completedCycles >= MeasuredFromCycle; }

private:
    static constexpr int MeasuredFromCycle = 2;

    int WaitMs(int now) const;
    int SlotEndMs() const;
    void RecordFrameEnd(int now);
    void CloseCycle();

    int frameCounter = 0;
    int cycleStart = 0;
    std::array<int, FramesPerCycle> frameTimes{};
    int previousTime = 0;
    double averageFrameTime = 0.0;
    int completedCycles = 0;  // stops counting at MeasuredFromCycle
};

void CreateFrameRate();
void DestroyFrameRate();
FrameRate* GetFrameRate();
