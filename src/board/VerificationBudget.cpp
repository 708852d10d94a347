// As the rate limit's buckets: a full bucket says nothing a new one would not, so the map is
// pruned of those whenever it grows large.
#include "board/VerificationBudget.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr std::size_t PruneAbove = 10000;
}

// With 600 frames a minute and a largest game of 3000, perSecond is 10 and full 3000: an empty
// bucket takes 300 seconds to refill.
VerificationBudget::VerificationBudget(long long framesPerMinute, long long largestGame)
    : perSecond(static_cast<double>(framesPerMinute) / 60.0),
      full(framesPerMinute > 0 ? static_cast<double>(std::max(framesPerMinute, largestGame))
                               : 0.0) {}

int VerificationBudget::SecondsToWait(const std::string& address, long long frames,
                                      Clock::time_point now) {
    if (perSecond <= 0) return 0;
    std::lock_guard lock(mutex);
    if (buckets.size() > PruneAbove) ForgetFullBuckets(now);
    auto [place, added] = buckets.try_emplace(address, Bucket{full, now});
    Bucket& bucket = place->second;
    const double elapsed = std::chrono::duration<double>(now - bucket.updated).count();
    // A caller's now is taken before the lock, so it may precede updated; the elapsed time then
    // counts as zero.
    bucket.frames = std::min(full, bucket.frames + std::max(0.0, elapsed) * perSecond);
    bucket.updated = now;
    // Capped at a full bucket, or a larger request could never be met.
    const double asked = std::min(full, static_cast<double>(frames));
    if (bucket.frames >= asked) {
        bucket.frames -= asked;
        return 0;
    }
    // A refusal charges nothing. At 10 a second, 45 frames short is 4.5 seconds, rounded up to 5.
    return std::max(1, static_cast<int>(std::ceil((asked - bucket.frames) / perSecond)));
}

// The caller must hold the mutex.
void VerificationBudget::ForgetFullBuckets(Clock::time_point now) {
    std::erase_if(buckets, [&](const auto& entry) {
        const double elapsed = std::chrono::duration<double>(now - entry.second.updated).count();
        return entry.second.frames + elapsed * perSecond >= full;
    });
}
