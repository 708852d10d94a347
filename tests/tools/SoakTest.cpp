// A short slice of the soak: seeded games of every bot style, every frame checked against the
// game's invariants, each ending cleanly with exit code 0.
#include <gtest/gtest.h>

#include "soak/SoakRun.h"

namespace {

constexpr int GamesPerStyle = 2;
constexpr int StyleCount = 5;
constexpr int FramesPerGame = 2000;

TEST(Soak, SeededGamesKeepEveryRuleToTheEnd) {
    long long frames = 0;
    for (std::uint64_t seed = 1; seed <= GamesPerStyle * StyleCount; ++seed) {
        const SoakGame game = SoakGameFor(seed, FramesPerGame);
        SCOPED_TRACE("seed " + std::to_string(seed));
        const SoakOutcome outcome = RunSoakGame(game);
        EXPECT_EQ(outcome.failure, "");
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_TRUE(outcome.kitEnded);
        frames += outcome.framesStepped;
    }
    RecordProperty("frames", static_cast<int>(frames));
}

}  // namespace
