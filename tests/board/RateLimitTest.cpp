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
