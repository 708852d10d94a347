// A verifier process that breaks off fails only the replay it was playing; its thread starts
// another for the next.
#include "board/VerifierPool.h"

#include <algorithm>
#include <cmath>

#include "board/VerifierProcess.h"

namespace {
constexpr std::size_t ForgetRoundsAbove = 1000;
constexpr std::chrono::seconds ReplaceDeadEvery{1};
}  // namespace

VerifierPool::VerifierPool(VerifierPoolSettings chosen) : settings(std::move(chosen)) {
    for (int i = 0; i < std::max(1, settings.verifiers); ++i) {
        processes.push_back(
            std::make_unique<VerifierProcess>(settings.program, settings.maxFrames));
    }
    for (auto& process : processes) {
        threads.emplace_back([this, &process = *process] { Serve(process); });
    }
}

int VerifierPool::LiveVerifiers() const {
    return static_cast<int>(std::count_if(processes.begin(), processes.end(),
                                          [](const auto& process) { return process->Alive(); }));
}

VerifierPool::~VerifierPool() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    jobReady.notify_all();
    for (std::thread& thread : threads) thread.join();
}

std::optional<std::future<Verification>> VerifierPool::Submit(const std::string& address,
                                                              std::string replay) {
    std::lock_guard lock(mutex);
    // A verifier waiting for work takes the replay at once: only the rest count as queued.
    if (waiting.size() >= settings.queueLimit + idle) return std::nullopt;
    const auto last = lastRoundOf.find(address);
    const std::uint64_t round =
        last == lastRoundOf.end() ? currentRound : std::max(currentRound, last->second + 1);
    lastRoundOf[address] = round;
    // Equal rounds keep their order of arrival: the game goes after those already in its round.
    const auto placed = waiting.emplace(round, Job{std::move(replay), {}});
    std::future<Verification> answer = placed->second.answer.get_future();
    jobReady.notify_one();
    return answer;
}

VerifierPool::Job VerifierPool::TakeNextInTurn() {
    const auto first = waiting.begin();
    currentRound = first->first;
    Job job = std::move(first->second);
    waiting.erase(first);
    // An address whose last game was in an earlier round would join the current one anyway.
    if (lastRoundOf.size() > ForgetRoundsAbove) {
        std::erase_if(lastRoundOf,
                      [this](const auto& entry) { return entry.second < currentRound; });
    }
    return job;
}

int VerifierPool::RetryAfterSeconds() const {
    std::lock_guard lock(mutex);
    const double wait = averageSeconds * static_cast<double>(waiting.size() + 1) /
                        static_cast<double>(threads.size());
    return std::clamp(static_cast<int>(std::ceil(wait)), 1, 60);
}

void VerifierPool::NoteDuration(std::chrono::steady_clock::duration took) {
    std::lock_guard lock(mutex);
    const double seconds = std::chrono::duration<double>(took).count();
    averageSeconds = 0.9 * averageSeconds + 0.1 * seconds;
}

// A verifier is started before it is needed, and one that ends while it waits is replaced
// within a moment: the board's health says how many are running, and a game never waits for one
// to start.
void VerifierPool::Serve(VerifierProcess& process) {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex);
            ++idle;
            while (!stopping && waiting.empty()) {
                lock.unlock();
                process.EnsureRunning();
                lock.lock();
                jobReady.wait_for(lock, ReplaceDeadEvery,
                                  [this] { return stopping || !waiting.empty(); });
            }
            --idle;
            if (stopping && waiting.empty()) return;
            job = TakeNextInTurn();
        }
        const auto start = std::chrono::steady_clock::now();
        std::optional<Verification> verification = process.Verify(job.replay);
        NoteDuration(std::chrono::steady_clock::now() - start);
        if (!verification) {
            verification.emplace();
            verification->outcome = VerificationOutcome::Failed;
            verification->message = "the verifier failed; the game was not stored";
        }
        job.answer.set_value(std::move(*verification));
    }
}
