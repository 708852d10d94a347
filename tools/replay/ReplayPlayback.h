// vorblex-replay --replay: the headless kit set up to play a recorded game.
#pragma once

#include "platform/headless/HeadlessKit.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayOptions.h"

// Keys and chance from the recording, and the frames to play: the recording's own, or fewer
// when --frames asks for fewer.
void SetUpPlayback(const Replay& replay, const ReplayOptions& options, HeadlessSetup& setup);
