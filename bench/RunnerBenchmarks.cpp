// How fast the headless runner plays a whole game, without screenshots.
#include <benchmark/benchmark.h>

#include <climits>

#include "app/spine/LoadState.h"
#include "app/spine/Program.h"
#include "bot/BotKeys.h"
#include "kits/headless/HeadlessKit.h"

namespace {

// Plays a whole bot game per iteration through RunVorblex and reports presented frames as a rate.
// Making the key script is part of the time measured.
constexpr int GameFrames = 20000;

void BotGame(benchmark::State& state) {
    std::uint64_t seed = 1;
    long long frames = 0;
    for (auto _ : state) {
        HeadlessSetup setup;
        setup.frames = GameFrames;
        setup.seed = seed;
        setup.keyChanges = BotKeyScript(seed, GameFrames, BotStyle::Player);
        // Raised only after the setup and the key script have both used it, so iterations play
        // seeds 1, 2, 3 and so on.
        ++seed;
        SetUpHeadless(std::move(setup));
        RestoreLoadState();
        benchmark::DoNotOptimize(RunVorblex());
        frames += HeadlessPresentedFrames();
    }
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BotGame)->Unit(benchmark::kMillisecond)->MinTime(2.0);
