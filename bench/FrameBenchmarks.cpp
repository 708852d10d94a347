// The game work of one frame on each screen, through the real frame loop on the headless kit.
#include <benchmark/benchmark.h>

#include "bench/ScreenRig.h"

namespace {

void TimeScreen(benchmark::State& state, Screen screen) {
    ScreenRig rig(screen);
    for (auto _ : state) {
        state.PauseTiming();
        rig.Restore();
        state.ResumeTiming();
        rig.RunFrame();
    }
}

}  // namespace

BENCHMARK_CAPTURE(TimeScreen, title, Screen::Title);
BENCHMARK_CAPTURE(TimeScreen, option, Screen::Option);
BENCHMARK_CAPTURE(TimeScreen, play_empty_well, Screen::PlayEmptyWell);
BENCHMARK_CAPTURE(TimeScreen, play_full_well_ghost_grid, Screen::PlayFullWellGhostGrid);
BENCHMARK_CAPTURE(TimeScreen, flash, Screen::Flash);
BENCHMARK_CAPTURE(TimeScreen, pause_over_flash, Screen::PauseOverFlash);
