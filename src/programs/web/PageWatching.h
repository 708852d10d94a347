// A replay watched in the page at the game's own pace (or faster or slower), checked as it
// plays with the same playback and verifier as vorblex-replay --replay, and the verdict said
// under the last frame.
#pragma once

#include <string_view>

// Plays the replay in these bytes; returns the program's exit code.
int WatchReplay(std::string_view bytes);
