// The chance the page names for a game played without a replay.
#include "programs/web/PageChance.h"

#include <array>

PageChance ChanceThePageAsks() {
    std::array<std::uint32_t, 2> halves{};
    PageChance chance;
    if (vorblex_page_challenge_seed(halves.data()) != 0) {
        chance.challenge = static_cast<std::uint64_t>(halves[0]) << 32 | halves[1];
    }
    return chance;
}
