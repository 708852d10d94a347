// Games a minute from one address: a bucket per address that refills evenly over the minute.
// Per process: boards sharing a database each count their own.
#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

class RateLimit {
public:
    using Clock = std::chrono::steady_clock;

    explicit RateLimit(int gamesPerMinute) : perMinute(gamesPerMinute) {}

    // 0 when a game from this address may go ahead now (and counts it); otherwise the whole
    // seconds until one may.
    int SecondsToWait(const std::string& address, Clock::time_point now = Clock::now());

private:
    struct Bucket {
        double tokens = 0;
        Clock::time_point updated;
    };

    void ForgetFullBuckets(Clock::time_point now);

    int perMinute;
    std::mutex mutex;
    std::unordered_map<std::string, Bucket> buckets;
};
