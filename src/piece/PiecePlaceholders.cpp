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
