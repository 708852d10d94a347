// The operator's commands, run on the board's machine: there is no administration over HTTP.
#pragma once

#include "board/BoardOptions.h"

// Each returns the program's exit status.
int ListGames(const BoardOptions& options);
int RemoveGame(const BoardOptions& options);
// Gives the name a new claim, printed once on stdout, for the operator to hand to the name's
// player: the old claim, lost or taken, no longer counts. The name's games stay.
int ReleaseName(const BoardOptions& options);
// The database's own integrity check: "ok" and status 0, or what it found and status 1.
int CheckGames(const BoardOptions& options);
int ServeBoard(const BoardOptions& options, const char* programPath);
