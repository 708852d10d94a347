// An address's frames of verification: what it asked for is charged whatever the verdict, the
// wait it is told is enough, and another address's budget is its own.
#include <gtest/gtest.h>

#include "board/VerificationBudget.h"

namespace {
// Charges frames to addresses in a VerificationBudget and checks the seconds each is told to wait.
// Times are passed in where exact waits matter, so no test sleeps. The constant is the longest
// game a budget must let through: two hours at the 60 frames a second that make the one-minute
// game 3,600 frames.
constexpr long long LongestGame = 432'000;
}

TEST(VerificationBudget, EachAddressSpendsItsOwnFramesAndWaitsForMore) {
    VerificationBudget budget(1'000'000, LongestGame);
    const VerificationBudget::Clock::time_point start{};
    // The steps share one budget and must stay in order. Two long games leave 136,000 of the
    // million; the third lacks 296,000, which at 16,667 a second takes 17.8 s, told as 18. The
    // short game then leaves 132,400. After 17.5 s there are about 424,067, still short by under a
    // second's worth, and after 18 s there are 432,400, enough for 432,000.
    const struct {
        const char* what;
        const char* address;
        long long frames;
        double atSecond;
        int wait;
    } steps[] = {
        {"a two-hour file", "10.0.0.1", LongestGame, 0, 0},
        {"another", "10.0.0.1", LongestGame, 0, 0},
        {"a third is past the minute's million", "10.0.0.1", LongestGame, 0, 18},
        {"another address has its own million", "10.0.0.2", LongestGame, 0, 0},
        {"a one-minute game fits what is left", "10.0.0.1", 3600, 0, 0},
        {"17.5 s on, not yet: the one refused was not charged", "10.0.0.1", LongestGame, 17.5, 1},
        {"18 s on, the frames are there", "10.0.0.1", LongestGame, 18, 0},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        // Fractional seconds do not convert to the clock's whole ticks by themselves, hence the
        // cast.
        const auto now = start + std::chrono::duration_cast<VerificationBudget::Clock::duration>(
                                     std::chrono::duration<double>(step.atSecond));
        EXPECT_EQ(budget.SecondsToWait(step.address, step.frames, now), step.wait);
    }
}

TEST(VerificationBudget, TheLongestGameFitsASmallBudget) {
    // A minute's budget here is less than one longest game. That game must still pass at once, or
    // no wait would ever be enough for it; the short game after it has to wait.
    VerificationBudget budget(60'000, LongestGame);
    EXPECT_EQ(budget.SecondsToWait("10.0.0.1", LongestGame), 0);
    EXPECT_GT(budget.SecondsToWait("10.0.0.1", 3600), 0);
}

TEST(VerificationBudget, ZeroMeansNoBudget) {
    VerificationBudget budget(0, LongestGame);
    for (int game = 0; game < 100; ++game) {
        ASSERT_EQ(budget.SecondsToWait("10.0.0.1", LongestGame), 0);
    }
}
