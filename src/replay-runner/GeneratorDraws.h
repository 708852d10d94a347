// vorblex-replay --draws TABLE: what the game's generator hands out, so that its sequence can
// be compared across platforms (a challenge's pieces are only the same everywhere if it is).
#pragma once

#include <string>

// TABLE holds one row a line, "SEED N COUNT": a generator seeded with SEED (16 lowercase
// hexadecimal digits) makes COUNT draws among 0..N, as RandomUpTo(N) does. Prints each row as
// "SEED N" and the draws, and returns 0; for a table it cannot read, says why on stderr and
// returns 2.
int PrintGeneratorDraws(const std::string& tablePath);
