// The falling-piece controller's construction, its read access and its single instance.
#include "piece/PieceControl.h"

#include "app/SingleInstance.h"
#include "menu/OptionMenu.h"

PieceControl::PieceControl() {
    const OptionMenu& settings = *GetOptionMenu();
    cellSize = settings.GetCellSize();
    boardLeft = settings.GetBoardLeft();
    boardBottom = settings.GetBoardBottom();
    columns = settings.GetColumns();
    rows = settings.GetRows();
    RefillBag();
    NextPiece();
    FillTypeColors();
}

std::optional<PieceType> PieceControl::GetHoldType() const {
    if (!holdMask) return std::nullopt;
    return holdType;
}

void PieceControl::PutPiece(PieceType type, const PieceMask& mask, int maskColumn, int maskRow) {
    currentType = type;
    CopyMask(mask, currentMask);
    column = maskColumn;
    row = maskRow;
}

void CreatePieceControl() { SingleInstance<PieceControl>::Create(); }
void DestroyPieceControl() { SingleInstance<PieceControl>::Destroy(); }
PieceControl* GetPieceControl() { return SingleInstance<PieceControl>::Get(); }
