// What the board reads in a submitted replay before any frame is played: that it is a replay
// at all, and that its game is no longer than the board is willing to play.
#pragma once

#include <string_view>

#include "board/Verification.h"
#include "replay-format/ReplayFile.h"

// Two hours of play at the game's sixty frames a second.
constexpr int DefaultMaxFrames = 2 * 60 * 60 * 60;

// Verified when the replay may be played (with replay filled in); otherwise NotAReplay or
// TooLong, with the reason. A recording cut short is measured by the frames it asks for.
Verification AdmitReplay(std::string_view text, int maxFrames, Replay& replay);
