// The seven-piece bag: every seven draws hold each tetromino once, in random order.
#include <algorithm>

#include "piece/PieceControl.h"

namespace {

int CountOccupied(const std::array<int, PieceTypeCount>& bag) {
    return static_cast<int>(
        std::count_if(bag.begin(), bag.end(), [](int type) { return type != NoPiece; }));
}

// The kit promises 0 to n; a value outside would index past the types still in the bag.
int DrawIndex(int occupied) { return std::clamp(RandomUpTo(occupied - 1), 0, occupied - 1); }

// The types after the slot close up, so the bag stays packed in increasing order.
void RemoveSlot(std::array<int, PieceTypeCount>& bag, int slot, int remaining) {
    for (int k = slot; k + 1 < PieceTypeCount; ++k) bag[k] = bag[k + 1];
    for (int k = remaining; k < PieceTypeCount; ++k) bag[k] = NoPiece;
}

}  // namespace

void PieceControl::RefillBag() {
    for (int type = 0; type < PieceTypeCount; ++type) bag[type] = type;
}

// The very first call draws twice: the first piece and its preview.
void PieceControl::NextPiece() {
    int occupied = CountOccupied(bag);
    if (firstDraw) {
        currentMask.fill(0);
        nextMask.fill(0);
        const int slot = DrawIndex(occupied);
        --occupied;
        nextType = bag[slot];
        BuildShape(nextType, nextMask);
        firstDraw = false;
        RemoveSlot(bag, slot, occupied);
    }
    if (occupied == 0) {
        RefillBag();
        occupied = PieceTypeCount;
    }
    const int slot = DrawIndex(occupied);
    CopyMask(nextMask, currentMask);
    currentType = nextType;
    nextType = bag[slot];
    --occupied;
    nextMask.fill(0);
    BuildShape(nextType, nextMask);
    column = SpawnColumn;
    row = SpawnRow;
    RemoveSlot(bag, slot, occupied);
}
