// A game whose first clear comes early and always at the same frames: the lock in frame 114
// fills the bottom row and the flash runs from frame 114 to 177.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The keys of that game, started in frame `start`; after the clear every piece is dropped
// where it comes in, until the frame before `lastFrame`.
std::string OneGameScript(int lastFrame, int start = 0);

// The chance that deals I, J and L first, then always the smallest type left in the bag.
std::vector<std::uint64_t> BagIJLThenSmallest();
