// Runs one game under the invariant checker.
#include "soak/SoakRun.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "app/spine/FrameLoop.h"
#include "app/spine/LoadState.h"
#include "app/spine/Program.h"
#include "bot/PlanningBot.h"
#include "kits/headless/HeadlessKit.h"
#include "platform/KitHooks.h"
#include "play/BlockField.h"
#include "soak/GameInvariants.h"

// Sets up one game, runs the program through RunVorblex and gathers what happened into a
// SoakOutcome. The setup, the hooks and the step watcher must be in place before that call, since
// the checks happen during it, one per scene step. SoakGameFor works from its arguments alone, so
// the same number and frame limit give the same game.
SoakOutcome RunSoakGame(const SoakGame& game, SceneStepWatcher alsoOnStep) {
    SoakOutcome result;
    GameInvariants checker;
    HeadlessSetup setup;
    setup.frames = game.frames;
    setup.seed = game.seed;
    setup.keyChanges = BotKeyScript(game.seed, game.frames, game.style);
    setup.clockStartMs = game.clockStartMs;
    setup.frameCostMs = game.frameCostMs;
    if (!game.drawn) setup.drawsFrame = [](int) { return false; };
    PlanningBot planner;
    if (game.style == BotStyle::Planner) {
        KitHooks hooks;
        hooks.keyboardRead = [&planner](std::uint8_t* keys) {
            KeyboardState steered;
            std::copy(keys, keys + steered.size(), steered.begin());
            planner.Steer(steered);
            std::copy(steered.begin(), steered.end(), keys);
        };
        AttachKitHooks(std::move(hooks));
    }
    SetUpHeadless(std::move(setup));
    RestoreLoadState();
    WatchSceneSteps([&checker, &result, &alsoOnStep](Scene next) {
        ++result.framesStepped;
        // Only the first failure is kept: later steps still count as frames, but the checker rests
        // and the score stays as it was at the broken one.
        if (result.failure.empty()) {
            if (!checker.CheckFrame(HeadlessFrame(), next)) result.failure = checker.Failure();
            result.score = GetBlockField()->GetScore();
        }
        if (alsoOnStep) alsoOnStep(next);
    });
    result.exitCode = RunVorblex();
    // The watcher and the planner's hook hold references to locals of this function, so both are
    // detached before it returns.
    WatchSceneSteps(nullptr);
    AttachKitHooks({});
    result.kitEnded = HeadlessKitEnded();
    result.draws = checker.Draws();
    if (result.failure.empty() && result.exitCode != 0) {
        result.failure = "exit code " + std::to_string(result.exitCode);
    }
    if (result.failure.empty() && !result.kitEnded) result.failure = "the kit was not ended";
    return result;
}

SoakGame SoakGameFor(std::uint64_t n, int frames) {
    constexpr std::array<BotStyle, 5> Styles{BotStyle::Player, BotStyle::Stacker,
                                             BotStyle::Wanderer, BotStyle::Storm,
                                             BotStyle::Planner};
    constexpr int ClockWrapsAtMs = 0x7FFFFFFF;
    constexpr int WrapAfterMs = 20'000;
    constexpr int SlowFrameMs = 23;
    // The periods 5, 7 and 3 share no factor, so 105 seeds in a row meet every mix of style, clock
    // start and frame cost; seed 21 gives Stacker with both the late clock and slow frames.
    SoakGame game{n, frames, Styles[n % Styles.size()]};
    if (n % 7 == 0) game.clockStartMs = ClockWrapsAtMs - WrapAfterMs;
    if (n % 3 == 0) game.frameCostMs = SlowFrameMs;
    return game;
}
