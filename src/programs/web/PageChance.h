// Where the chance of a game played in the page comes from: the clock's, as always; a
// challenge's seed (a "#challenge=" link, or the day's challenge of the board that serves the
// page); or, racing a ghost recorded without a seed, the ghost's own draws in order and the
// clock's once they run out. The page says which.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

extern "C" {
// A challenge to play: 1, with its seed in two halves (the higher first) in halves[0] and
// halves[1]; 0 for a game of the clock's chance.
int vorblex_page_challenge_seed(std::uint32_t* halves);
// Whether the replay the page was opened with is a ghost to race (1) or to watch (0).
int vorblex_page_racing();
// Racing a ghost without a seed: its draws have all been dealt, and chance is the clock's from
// this draw on.
void vorblex_page_ghost_draws_used();
}

struct PageChance {
    std::optional<std::uint64_t> challenge;
    // Dealt first, in order, each taken as a draw among the game's choices there.
    std::vector<std::uint32_t> leadingDraws;
};

// The chance the page asks for when it was opened without a replay.
PageChance ChanceThePageAsks();
