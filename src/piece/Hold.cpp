// The hold slot: the first hold takes the piece out of play, later holds swap it back.
#include <utility>

#include "piece/MaskColumns.h"
#include "piece/PieceControl.h"

// Masks are kept as they are, so a piece comes out of hold in the orientation it went in; the
// landing wait under way is handed on to the piece that comes into play.
void PieceControl::Hold() {
    if (!holdMask) {
        holdMask.emplace();
        CopyMask(currentMask, *holdMask);
        holdType = currentType;
        NextPiece();
    } else {
        std::swap(currentMask, *holdMask);
        std::swap(currentType, holdType);
        column = SpawnColumn;
        row = SpawnRow;
    }
    holdUsed = true;
}
