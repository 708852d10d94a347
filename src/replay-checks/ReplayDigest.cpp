// FNV-1a: simple enough to compute by hand from a trace, and every byte moves the result.
#include "replay-checks/ReplayDigest.h"

#include "replay-checks/TraceState.h"

namespace {
constexpr std::uint64_t FnvPrime = 0x100000001b3ull;
}

void ReplayDigest::AddFrame(int frame, Scene next) {
    line.clear();
    AppendTraceStateLine(line, frame, next, std::nullopt);
    line += '\n';
    AddBytes(line);
}

void ReplayDigest::AddBytes(std::string_view bytes) {
    for (const char byte : bytes) {
        hash ^= static_cast<std::uint8_t>(byte);
        hash *= FnvPrime;
    }
}
