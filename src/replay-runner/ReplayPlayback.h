// vorblex-replay --replay: the headless kit set up to play a recorded game through the one
// playback.
#pragma once

#include "kits/headless/HeadlessKit.h"
#include "replay-checks/RecordedPlayback.h"
#include "replay-format/ReplayFile.h"
#include "replay-runner/ReplayOptions.h"

// Keys and chance from the playback, attached to the kit's hooks, and the frames to play: the
// recording's own, or fewer when --frames asks for fewer. The playback must outlive the run.
void SetUpPlayback(const Replay& replay, RecordedPlayback& playback, const ReplayOptions& options,
                   HeadlessSetup& setup);
