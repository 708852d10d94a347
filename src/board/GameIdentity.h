// The same game, whoever sends it and however its file is laid out: equal key lines, equal
// draws (for a challenge game, an equal seed) and an equal end. Comments, the recording's date
// and the checks between do not count.
#pragma once

#include <string>

#include "replay-format/ReplayFile.h"

// A SHA-256 in hex of the game's keys, draws and end.
std::string GameIdentity(const Replay& replay);
