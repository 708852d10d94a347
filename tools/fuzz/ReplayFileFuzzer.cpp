// libFuzzer target for the replay-file parser, which reads files from outside the game.
// Every input must either parse into a replay whose frames keep their order, or be refused with
// the number of a line that exists in it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "replay-format/ReplayFile.h"

namespace {

bool InOrder(const Replay& replay) {
    for (std::size_t i = 1; i < replay.keyChanges.size(); ++i) {
        if (replay.keyChanges[i].frame <= replay.keyChanges[i - 1].frame) return false;
    }
    for (std::size_t i = 1; i < replay.checks.size(); ++i) {
        if (replay.checks[i].frame <= replay.checks[i - 1].frame) return false;
    }
    if (!replay.end) return true;
    const bool afterChecks =
        replay.checks.empty() || replay.checks.back().frame < replay.end->frame;
    const bool afterKeys =
        replay.keyChanges.empty() || replay.keyChanges.back().frame <= replay.end->frame;
    return afterChecks && afterKeys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Replay replay;
    ReplayFileError error;
    if (ParseReplay(text, replay, error)) {
        if (!InOrder(replay)) std::abort();
        return 0;
    }
    const long long lines = 1 + static_cast<long long>(std::count(text.begin(), text.end(), '\n'));
    if (error.line < 1 || error.line > lines || error.message.empty()) std::abort();
    return 0;
}
