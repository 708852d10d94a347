// The page's entry: the same program as on the desktop, recorded as it is played; or, when the
// page was opened with a replay, that replay watched and verified.
#include <string>

#include "app/FrameRate.h"
#include "programs/web/PageRecording.h"
#include "programs/web/PageReplays.h"
#include "programs/web/PageWatching.h"

namespace {
constexpr int UnreadableReplay = 2;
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
    return WatchReplay(bytes);
}
