// Frames of verification a minute from one address: a bucket per address that refills evenly
// over the minute and is charged, before a game is played, the frames its file asks for, so a
// file refused after play costs its sender as much as one that is stored. Per process.
#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

class VerificationBudget {
public:
    using Clock = std::chrono::steady_clock;

    // framesPerMinute 0: no budget. A bucket holds at least largestGame frames, so the longest
    // game the board plays always fits in a full one.
    VerificationBudget(long long framesPerMinute, long long largestGame);

    // 0 when the address may have these frames played now (and they are charged); otherwise
    // the whole seconds until it may.
    int SecondsToWait(const std::string& address, long long frames,
                      Clock::time_point now = Clock::now());

private:
    struct Bucket {
        double frames = 0;
        Clock::time_point updated;
    };

    void ForgetFullBuckets(Clock::time_point now);

    double perSecond;
    double full;
    std::mutex mutex;
    std::unordered_map<std::string, Bucket> buckets;
};
