// vorblex-replay --replay FILE --window: the windowed playback is a program of its own, linked
// with the window kit, found beside this one.
#pragma once

#include "replay-runner/ReplayOptions.h"

// Replaces this process with vorblex-replay-window; returns only when that fails, with the
// exit status after a message on stderr.
int HandToWindowPlayback(const ReplayOptions& options, const char* argv0);
