// A game played in the page, recorded in memory by the recorder the desktop uses, and offered
// as a file and as a link when it ends.
#pragma once

#include "programs/web/PageChance.h"

// Plays one game with this chance; returns the program's exit code. A challenge game is
// recorded as one: its seed in the header and no random lines.
int PlayAndRecord(const PageChance& chance);
