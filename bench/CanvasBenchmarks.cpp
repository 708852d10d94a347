// The canvas primitives the frames are made of.
#include <benchmark/benchmark.h>

#include <array>

#include "platform/Canvas.h"
#include "platform/Kit.h"
#include "text/WireCube.h"

namespace {

// Times single drawing operations on the canvas, one benchmark for each. Colours and the segment
// list are made before the timed loop, so the loop holds little but drawing, and handing the
// canvas's pixels to DoNotOptimize keeps the drawn result counted as used.
void ClearWholeCanvas(benchmark::State& state) {
    for (auto _ : state) {
        ClearBackBuffer();
        benchmark::DoNotOptimize(TheCanvas().Pixels());
    }
}

void BlendWholeCanvas(benchmark::State& state) {
    const Color black = MakeColor(0, 0, 0);
    for (auto _ : state) {
        // Both mode changes are inside the timing, and blending is off again for whatever draws
        // next.
        SetBlendAlpha(BlendOn, 150);
        DrawRect(0, 0, ScreenWidth, ScreenHeight, black, Filled);
        SetBlendAlpha(BlendOff, 0);
        benchmark::DoNotOptimize(TheCanvas().Pixels());
    }
}

void OneCubeOfEdgeTen(benchmark::State& state) {
    const Color blue = MakeColor(0, 0, 255);
    for (auto _ : state) {
        DrawWireCube(300, 200, 10, blue);
        benchmark::DoNotOptimize(TheCanvas().Pixels());
    }
}

// A fixed spread of segments of every slope, like the cubes' edges but longer.
void ThousandSegments(benchmark::State& state) {
    constexpr int SegmentCount = 1000;
    std::array<std::array<int, 4>, SegmentCount> segments{};
    for (int i = 0; i < SegmentCount; ++i) {
        const int x = (i * 37) % ScreenWidth, y = (i * 53) % ScreenHeight;
        // The end lies at most 20 across and 14 down from the start: i = 50 gives -11 and 7.
        segments[i] = {x, y, x + (i % 41) - 20, y + (i % 29) - 14};
    }
    const Color red = MakeColor(255, 0, 0);
    for (auto _ : state) {
        for (const auto& s : segments) DrawSegment(s[0], s[1], s[2], s[3], red, 1);
        benchmark::DoNotOptimize(TheCanvas().Pixels());
    }
}

}  // namespace

BENCHMARK(ClearWholeCanvas);
BENCHMARK(BlendWholeCanvas);
BENCHMARK(OneCubeOfEdgeTen);
BENCHMARK(ThousandSegments);
