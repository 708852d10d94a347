// PLACEHOLDER until the piece rules land.
#include "app/InputState.h"
#include "app/SingleInstance.h"
#include "piece/PieceControl.h"

MoveCommand lastDirection = MoveNone;
bool landingArmed = false;

MoveCommand InputState::ReadDirection() { return MoveNone; }
PieceControl::PieceControl() = default;
std::optional<PieceType> PieceControl::GetHoldType() const { return std::nullopt; }

void CreatePieceControl() { SingleInstance<PieceControl>::Create(); }
void DestroyPieceControl() { SingleInstance<PieceControl>::Destroy(); }
PieceControl* GetPieceControl() { return SingleInstance<PieceControl>::Get(); }

// PLACEHOLDER: the calls the play step and play screen make, until the piece rules land.
Color PieceControl::GetColor() const { return 0; }
bool PieceControl::IsLanded(const BoardCells&, const PieceMask&, int, int) const { return false; }
bool PieceControl::WaitLanding(int) { return false; }
void PieceControl::NextPiece() {}
void PieceControl::Step(const BoardCells&, int) {}
void PieceControl::DrawPiece() const {}
void PieceControl::DrawNext(int, int) const {}
void PieceControl::DrawHold(int, int) const {}
void PieceControl::DrawGhost(const BoardCells&) const {}
