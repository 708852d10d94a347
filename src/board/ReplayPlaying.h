// Playing a submitted replay again on the headless kit, as `vorblex-replay --replay` does.
// The game is one per process, so each verifier process plays one replay at a time.
#pragma once

#include <string_view>

#include "board/Verification.h"

Verification PlayReplay(std::string_view text, int maxFrames);
