// The operator's commands, run on the board's machine: there is no administration over HTTP.
#pragma once

#include "board/BoardOptions.h"

// Each returns the program's exit status.
int ListGames(const BoardOptions& options);
int RemoveGame(const BoardOptions& options);
int ServeBoard(const BoardOptions& options, const char* programPath);
