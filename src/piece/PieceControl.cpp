// The falling-piece controller's construction, its read access and its single instance.
#include "piece/PieceControl.h"

#include "app/SingleInstance.h"
#include "menu/OptionMenu.h"
#include "piece/MaskColumns.h"

PieceControl::PieceControl() {
    // A copy taken once, so the option menu must exist before this controller is created.
    well = GetOptionMenu()->GetWell();
    // An unfilled bag is all zeros, which reads as PieceI rather than NoPiece.
    RefillBag();
    NextPiece();
    FillTypeColors();
}

std::optional<PieceType> PieceControl::GetHoldType() const {
    // The mask decides, since holdType reads PieceI even while nothing is held.
    if (!holdMask) return std::nullopt;
    return holdType;
}

// No fit test is made; Step copies the piece into the candidate on its next call.
void PieceControl::PutPiece(PieceType type, const PieceMask& mask, int maskColumn, int maskRow) {
    currentType = type;
    CopyMask(mask, currentMask);
    column = maskColumn;
    row = maskRow;
}

void CreatePieceControl() { SingleInstance<PieceControl>::Create(); }
void DestroyPieceControl() { SingleInstance<PieceControl>::Destroy(); }
PieceControl* GetPieceControl() { return SingleInstance<PieceControl>::Get(); }
