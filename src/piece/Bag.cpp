// The seven-piece bag: every seven draws hold each tetromino once, in random order.
#include <algorithm>

#include "piece/MaskColumns.h"
#include "piece/PieceControl.h"

namespace {

int CountOccupied(const std::array<PieceType, PieceTypeCount>& bag) {
    return static_cast<int>(
        std::count_if(bag.begin(), bag.end(), [](PieceType type) { return type != NoPiece; }));
}

// The types after the slot close up, so the bag stays packed in increasing order.
void RemoveSlot(std::array<PieceType, PieceTypeCount>& bag, int slot, int remaining) {
    for (int k = slot; k + 1 < PieceTypeCount; ++k) bag[k] = bag[k + 1];
    for (int k = remaining; k < PieceTypeCount; ++k) bag[k] = NoPiece;
}

// A random index names the (index + 1)-th smallest type still in the bag. The kit promises an
// index within the occupied slots; one outside would read past them, so it is clamped.
PieceType DrawFrom(std::array<PieceType, PieceTypeCount>& bag) {
    const int occupied = CountOccupied(bag);
    const int slot = std::clamp(RandomUpTo(occupied - 1), 0, occupied - 1);
    const PieceType type = bag[slot];
    RemoveSlot(bag, slot, occupied - 1);
    return type;
}

}  // namespace

void PieceControl::RefillBag() {
    for (int type = 0; type < PieceTypeCount; ++type) bag[type] = static_cast<PieceType>(type);
}

// The bag is refilled only when a draw finds it empty, never in advance.
PieceType PieceControl::DrawFromBag() {
    if (CountOccupied(bag) == 0) RefillBag();
    return DrawFrom(bag);
}

// The very first call draws twice: the first piece and its preview.
void PieceControl::NextPiece() {
    if (firstDraw) {
        currentMask.fill(0);
        nextMask.fill(0);
        nextType = DrawFromBag();
        BuildShape(nextType, nextMask);
        firstDraw = false;
    }
    const PieceType drawn = DrawFromBag();
    CopyMask(nextMask, currentMask);
    currentType = nextType;
    nextType = drawn;
    nextMask.fill(0);
    BuildShape(nextType, nextMask);
    column = SpawnColumn;
    row = SpawnRow;
}
