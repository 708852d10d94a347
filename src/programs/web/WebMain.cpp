// The page's entry: the same program as on the desktop, recorded as it is played; or, when the
// page was opened with a replay, that replay watched and verified.
#include <optional>
#include <string>

#include "app/FrameRate.h"
#include "programs/web/PageRecording.h"
#include "programs/web/PageReplays.h"
#include "programs/web/PageWatching.h"
#include "replay-format/LinkReplay.h"

namespace {

constexpr int UnreadableReplay = 2;
// As much as the desktop's runner reads: a link's replay expands to no more than this.
constexpr std::size_t LargestReplayBytes = 16u * 1024 * 1024;

// The replay in a link's bytes, the compact form expanded; the page says why when there is none.
std::optional<std::string> ReplayOfLink(std::string bytes) {
    std::string fault;
    std::optional<std::string> text =
        ReplayTextFromLink(std::move(bytes), LargestReplayBytes, fault);
    if (!text)
        vorblex_page_show_verdict("This replay link is damaged or incomplete", fault.c_str());
    return text;
}

}  // namespace

// What the FPS readout shows is 1000 divided by this; the page's tests read it.
extern "C" double vorblex_average_frame_ms() {
    const FrameRate* frameRate = GetFrameRate();
    return frameRate != nullptr ? frameRate->AverageFrameTime() : 0.0;
}

int main() {
    const int replayLength = vorblex_page_replay_length();
    if (replayLength == UndecodableReplay) return UnreadableReplay;
    if (replayLength == NoReplay) return PlayAndRecord();
    std::string bytes(static_cast<std::size_t>(replayLength), '\0');
    vorblex_page_copy_replay(bytes.data());
    const std::optional<std::string> replay = ReplayOfLink(std::move(bytes));
    return replay ? WatchReplay(*replay) : UnreadableReplay;
}
