// A fixed number of verifier threads, each driving its own verifier process, fed from one
// bounded queue: the HTTP threads only wait for an answer, and a full queue is said at once.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "board/Verification.h"

struct VerifierPoolSettings {
    std::string program;  // the board's own program, started as a verifier process
    int verifiers = 1;
    std::size_t queueLimit = 64;  // replays waiting for a verifier, beyond those being played
    int maxFrames = 0;
};

class VerifierPool {
public:
    explicit VerifierPool(VerifierPoolSettings settings);
    ~VerifierPool();
    VerifierPool(const VerifierPool&) = delete;
    VerifierPool& operator=(const VerifierPool&) = delete;

    // Nothing when the queue is full.
    std::optional<std::future<Verification>> Submit(std::string replay);
    // A fair wait before trying again, from the queue's length and the recent verifications.
    int RetryAfterSeconds() const;

private:
    struct Job {
        std::string replay;
        std::promise<Verification> answer;
    };

    void Serve();
    void NoteDuration(std::chrono::steady_clock::duration took);

    VerifierPoolSettings settings;
    mutable std::mutex mutex;
    std::condition_variable jobReady;
    std::deque<Job> queue;
    std::size_t idle = 0;  // verifiers waiting for a replay
    bool stopping = false;
    double averageSeconds = 0.5;
    std::vector<std::thread> threads;
};
