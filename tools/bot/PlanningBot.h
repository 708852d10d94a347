// A made-up player that looks at the well: for each new piece it picks the turn and column
// that leave the flattest stack with the fewest holes, steers the piece there and drops it.
// It plays well enough to clear hundreds of rows, so long soaks reach the top levels.
#pragma once

#include <array>

#include "kits/headless/HeadlessKit.h"

class PlanningBot {
public:
    struct Block {
        int row;
        int column;
    };
    using Shape = std::array<Block, 4>;  // moved so that its top row and left column are 0

    // The keys for this frame, decided from the game as the previous frame left it.
    void Steer(KeyboardState& keys);

private:
    void Plan();
    int PressFor() const;

    int lastBagCount = -1;
    Shape shapeWanted{};
    int turnPresses = 0;
    int leftColumnWanted = 0;
    bool dropped = false;
    bool releasing = false;  // every press is followed by a frame with the keys up
};
