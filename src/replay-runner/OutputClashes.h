// vorblex-replay's outputs held against its inputs and each other before anything is written:
// a trace written over the replay it checks would destroy the recording.
#pragma once

#include <optional>
#include <string>

#include "replay-runner/ReplayOptions.h"

// A message for stderr when an output (--trace, a --shot) is the same file as an input
// (--keys, --random, --replay), through any link, or two outputs are one file.
std::optional<std::string> FindOutputClash(const ReplayOptions& options);
