// A verifier process that breaks off fails only the replay it was playing; its thread starts
// another for the next.
#include "board/VerifierPool.h"

#include <algorithm>
#include <cmath>

#include "board/VerifierProcess.h"

VerifierPool::VerifierPool(VerifierPoolSettings chosen) : settings(std::move(chosen)) {
    for (int i = 0; i < std::max(1, settings.verifiers); ++i)
        threads.emplace_back([this] { Serve(); });
}

VerifierPool::~VerifierPool() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    jobReady.notify_all();
    for (std::thread& thread : threads) thread.join();
}

std::optional<std::future<Verification>> VerifierPool::Submit(std::string replay) {
    std::lock_guard lock(mutex);
    // A verifier waiting for work takes the replay at once: only the rest count as queued.
    if (queue.size() >= settings.queueLimit + idle) return std::nullopt;
    queue.push_back(Job{std::move(replay), {}});
    std::future<Verification> answer = queue.back().answer.get_future();
    jobReady.notify_one();
    return answer;
}

int VerifierPool::RetryAfterSeconds() const {
    std::lock_guard lock(mutex);
    const double wait = averageSeconds * static_cast<double>(queue.size() + 1) /
                        static_cast<double>(threads.size());
    return std::clamp(static_cast<int>(std::ceil(wait)), 1, 60);
}

void VerifierPool::NoteDuration(std::chrono::steady_clock::duration took) {
    std::lock_guard lock(mutex);
    const double seconds = std::chrono::duration<double>(took).count();
    averageSeconds = 0.9 * averageSeconds + 0.1 * seconds;
}

void VerifierPool::Serve() {
    VerifierProcess process(settings.program, settings.maxFrames);
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex);
            ++idle;
            jobReady.wait(lock, [this] { return stopping || !queue.empty(); });
            --idle;
            if (stopping && queue.empty()) return;
            job = std::move(queue.front());
            queue.pop_front();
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
