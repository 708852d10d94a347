// An address gets its games a minute in a burst, then one more each time the bucket refills;
// other addresses are not held back by it.
#include <gtest/gtest.h>

#include "board/RateLimit.h"

TEST(RateLimit, ABurstThenOneEveryShareOfTheMinute) {
    RateLimit rate(30);
    const RateLimit::Clock::time_point start{};
    for (int game = 0; game < 30; ++game) {
        SCOPED_TRACE(game);
        EXPECT_EQ(rate.SecondsToWait("10.0.0.1", start), 0);
    }
    EXPECT_EQ(rate.SecondsToWait("10.0.0.1", start), 2);
    EXPECT_EQ(rate.SecondsToWait("10.0.0.2", start), 0);
    EXPECT_EQ(rate.SecondsToWait("10.0.0.1", start + std::chrono::milliseconds(1900)), 1);
    EXPECT_EQ(rate.SecondsToWait("10.0.0.1", start + std::chrono::seconds(2)), 0);
    EXPECT_GT(rate.SecondsToWait("10.0.0.1", start + std::chrono::seconds(2)), 0);
}

TEST(RateLimit, ZeroMeansNoLimit) {
    RateLimit rate(0);
    for (int game = 0; game < 1000; ++game) ASSERT_EQ(rate.SecondsToWait("10.0.0.1"), 0);
}

// The wait an address is told is enough: a client that waits exactly that long is let through,
// whatever share of a second the refill takes (60 / 7 s at 7 games a minute).
TEST(RateLimit, WaitingTheSecondsToldIsEnough) {
    const struct {
        const char* what;
        int perMinute;
    } cases[] = {
        {"one a minute", 1},
        {"7 a minute: 8.57 s each", 7},
        {"30 a minute: 2 s each", 30},
        {"45 a minute: 1.33 s each", 45},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        RateLimit rate(row.perMinute);
        RateLimit::Clock::time_point now{};
        for (int game = 0; game < row.perMinute; ++game) ASSERT_EQ(rate.SecondsToWait("a", now), 0);
        // Twice over: the second wait starts from a bucket left with a share of a game.
        for (int again = 0; again < 2; ++again) {
            const int wait = rate.SecondsToWait("a", now);
            ASSERT_GT(wait, 0);
            now += std::chrono::seconds(wait);
            EXPECT_EQ(rate.SecondsToWait("a", now), 0) << "told to wait " << wait << " s";
        }
    }
}
