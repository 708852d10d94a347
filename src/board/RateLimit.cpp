// A bucket that has refilled to the brim says nothing a new one would not, so the map is
// pruned of those whenever it grows large: memory follows the addresses active in the last
// minute.
#include "board/RateLimit.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr std::size_t PruneAbove = 10000;
}

int RateLimit::SecondsToWait(const std::string& address, Clock::time_point now) {
    if (perMinute <= 0) return 0;
    std::lock_guard lock(mutex);
    if (buckets.size() > PruneAbove) ForgetFullBuckets(now);
    const double full = perMinute;
    const double perSecond = full / 60.0;
    auto [place, added] = buckets.try_emplace(address, Bucket{full, now});
    Bucket& bucket = place->second;
    const double elapsed = std::chrono::duration<double>(now - bucket.updated).count();
    bucket.tokens = std::min(full, bucket.tokens + std::max(0.0, elapsed) * perSecond);
    bucket.updated = now;
    if (bucket.tokens >= 1.0) {
        bucket.tokens -= 1.0;
        return 0;
    }
    return std::max(1, static_cast<int>(std::ceil((1.0 - bucket.tokens) / perSecond)));
}

void RateLimit::ForgetFullBuckets(Clock::time_point now) {
    const double perSecond = perMinute / 60.0;
    std::erase_if(buckets, [&](const auto& entry) {
        const double elapsed = std::chrono::duration<double>(now - entry.second.updated).count();
        return entry.second.tokens + elapsed * perSecond >= perMinute;
    });
}
