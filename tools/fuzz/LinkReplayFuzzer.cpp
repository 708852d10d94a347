// libFuzzer target for what a link holds, which comes from anyone's address bar. Text passes
// through as it is; compact bytes either expand, within the bound, to a text that the compact
// form of its own replay expands to again, or are refused with a reason.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "replay-format/CompactReplay.h"
#include "replay-format/LinkReplay.h"
#include "replay-format/ReplayFile.h"

namespace {
constexpr std::size_t Bound = 1024 * 1024;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string fault;
    const std::optional<std::string> text = ReplayTextFromLink(bytes, Bound, fault);
    if (!IsCompactReplay(bytes)) {
        if (text != bytes) std::abort();
        return 0;
    }
    if (!text) {
        if (fault.empty()) std::abort();
        return 0;
    }
    if (text->size() > Bound) std::abort();
    Replay replay;
    ReplayFileError error;
    if (!ParseReplay(*text, replay, error)) return 0;
    CompactReplayFault again;
    if (ExpandCompactReplay(CompactReplay(replay), Bound, again) != text) std::abort();
    return 0;
}
