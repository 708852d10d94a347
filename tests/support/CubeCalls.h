// Reading wireframe cubes back out of a record of kit calls.
#pragma once

#include <utility>
#include <vector>

#include "platform/KitCallLog.h"

// Records the kit calls made while it lives.
class KitCallRecording {
public:
    KitCallRecording() { RecordKitCalls(&log); }
    ~KitCallRecording() { RecordKitCalls(nullptr); }
    KitCallRecording(const KitCallRecording&) = delete;
    KitCallRecording& operator=(const KitCallRecording&) = delete;

    KitCallLog log;
};

using Corner = std::pair<int, int>;

// The front corners of the cubes drawn, in drawing order. Fails the test when the calls are
// not whole cubes: two outlined squares followed by four segments each.
std::vector<Corner> CubeCorners(const KitCallLog& log);
