// A fixed number of verifier threads, each driving its own verifier process, fed from one
// bounded queue: the HTTP threads only wait for an answer, and a full queue is said at once.
// The queue takes addresses in turn, one game each a round, so that however many games one
// address has waiting, another address's game waits for at most the one being played.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "board/Verification.h"
#include "board/VerifierProcess.h"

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

    // Nothing when the queue is full. address: whose turn the game waits for.
    std::optional<std::future<Verification>> Submit(const std::string& address, std::string replay);
    // A fair wait before trying again, from the queue's length and the recent verifications.
    int RetryAfterSeconds() const;
    // Verifier processes running now, of Verifiers().
    int LiveVerifiers() const;
    int Verifiers() const { return static_cast<int>(processes.size()); }

private:
    struct Job {
        std::string replay;
        std::promise<Verification> answer;
    };

    void Serve(VerifierProcess& process);
    // The game of the earliest round, the first come in it; the queue must not be empty.
    Job TakeNextInTurn();
    void NoteDuration(std::chrono::steady_clock::duration took);

    VerifierPoolSettings settings;
    mutable std::mutex mutex;
    std::condition_variable jobReady;
    // Waiting games by round: an address has at most one game in each round, and a game that
    // arrives goes in the round being played if its address has had none in it.
    std::multimap<std::uint64_t, Job> waiting;
    std::unordered_map<std::string, std::uint64_t> lastRoundOf;
    std::uint64_t currentRound = 0;
    std::size_t idle = 0;  // verifiers waiting for a replay
    bool stopping = false;
    double averageSeconds = 0.5;
    std::vector<std::unique_ptr<VerifierProcess>> processes;
    std::vector<std::thread> threads;
};
