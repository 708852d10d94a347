// The game's state after a frame's scene step, as one JSON object: what the replay trace
// shows, and what a replay's checks are computed from.
#pragma once

#include <optional>
#include <string>

#include "app/Scene.h"

// Without the newline. soundStarts, the number of sounds started so far, depends on the
// sound device; when it is not given the field is left out.
std::string TraceStateLine(int frame, Scene next, std::optional<long long> soundStarts);
// The same line added to the end of text.
void AppendTraceStateLine(std::string& text, int frame, Scene next,
                          std::optional<long long> soundStarts);
