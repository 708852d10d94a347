// What checking a recorded game costs: a long bot game played back through the one playback
// and its digest, as vorblex-replay --replay and the board play it, with every frame drawn as
// before and with none; and the game's rules alone, without the digest, for the split.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "app/spine/FrameLoop.h"
#include "app/spine/LoadState.h"
#include "app/spine/Program.h"
#include "bot/BotRecording.h"
#include "kits/headless/HeadlessKit.h"
#include "platform/KitHooks.h"
#include "replay-checks/RecordedPlayback.h"
#include "replay-format/ReplayFile.h"
#include "replay-runner/ReplayPlayback.h"

namespace {

// Records one bot game, reads it back and plays it through the whole headless program once per
// iteration. The three ways share that path and differ in whether the scene watcher feeds the
// digest and whether frames are drawn. Each iteration needs its own playback and setup, and the
// load state restored before the run.
constexpr int GameFrames = 20000;
constexpr std::uint64_t GameSeed = 5;

// The values travel as the benchmark's integer argument and come back through state.range(0).
enum Way { RulesAlone = 0, CheckedUndrawn = 1, CheckedDrawn = 2 };

const Replay& LongBotGame() {
    // A static local is initialised on the first call only, so every way plays the same recording.
    static const std::optional<Replay> game = [] {
        const std::filesystem::path path =
            std::filesystem::temp_directory_path() / "vorblex-bench-checked-playback.replay";
        std::filesystem::remove(path);
        std::optional<Replay> replay;
        if (RecordBotGame(path.string(), GameFrames, GameSeed)) {
            std::FILE* file = std::fopen(path.c_str(), "rb");
            std::string text;
            // The int keeps EOF apart from a byte of 0xFF; a file that did not open leaves the
            // text empty.
            for (int c = 0; file != nullptr && (c = std::fgetc(file)) != EOF;) text += char(c);
            if (file != nullptr) std::fclose(file);
            Replay parsed;
            ReplayFileError error;
            if (ParseReplay(text, parsed, error)) replay = std::move(parsed);
        }
        std::filesystem::remove(path);
        return replay;
    }();
    return *game;
}

void CheckedPlayback(benchmark::State& state) {
    const Way way = static_cast<Way>(state.range(0));
    const Replay& replay = LongBotGame();
    long long frames = 0;
    for (auto _ : state) {
        RecordedPlayback playback(replay);
        HeadlessSetup setup;
        SetUpPlayback(replay, playback, {}, setup);
        // Set after SetUpPlayback so that this choice stands. RulesAlone is undrawn too, which
        // leaves the digest as its difference from CheckedUndrawn.
        if (way != CheckedDrawn) setup.drawsFrame = [](int) { return false; };
        if (way != RulesAlone) {
            WatchSceneSteps(
                [&playback](Scene next) { playback.SceneStepped(HeadlessFrame(), next); });
        }
        // Read now because setup is moved from on the next line, and Finish needs the count.
        const int playedFrames = setup.frames;
        SetUpHeadless(std::move(setup));
        RestoreLoadState();
        benchmark::DoNotOptimize(RunVorblex());
        // The watcher holds a reference to this iteration's playback, so it must go before
        // playback does.
        WatchSceneSteps(nullptr);
        AttachKitHooks({});
        if (way != RulesAlone &&
            playback.Finish(HeadlessFrame(), playedFrames).result != ReplayResult::Matches) {
            state.SkipWithError("the bot's game does not verify");
            return;
        }
        frames += HeadlessPresentedFrames();
    }
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(CheckedPlayback)
    ->ArgName("way")
    ->Arg(CheckedDrawn)
    ->Arg(CheckedUndrawn)
    ->Arg(RulesAlone)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
