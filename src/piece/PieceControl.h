// The falling piece, the next piece, the held piece and the seven-piece bag they come from.
#pragma once

#include <array>
#include <optional>

#include "menu/GameSettings.h"
#include "piece/PieceMask.h"
#include "platform/Kit.h"
#include "piece/BoardGrid.h"

class PieceControl {
public:
    PieceControl();

    // The bag and the pieces.
    void NextPiece();
    void RefillBag();
    static void BuildShape(PieceType type, PieceMask& mask);
    int GetColumn() const { return column; }
    int GetRow() const { return row; }
    const PieceMask& GetMask() const { return currentMask; }
    Color GetColor() const;

    // Movement, rotation and placement of the candidate.
    bool HandleInput(const BoardCells& grid);
    void HardDrop(const BoardCells& grid, int& dropRow);
    void RotateLeft();
    void RotateRight();
    void ClampToWell();
    bool TryPlace(const BoardCells& grid);
    bool IsLanded(const BoardCells& grid, const PieceMask& mask, int maskColumn, int maskRow) const;

    // Gravity, the landing wait and hold.
    void Step(const BoardCells& grid, int fallInterval);
    bool WaitLanding(int frames);
    void Hold();
    void ClearHoldUsed() { holdUsed = false; }

    // Drawing.
    void DrawPiece() const;
    void DrawNext(int x, int y) const;
    void DrawHold(int x, int y) const;
    void DrawGhost(const BoardCells& grid) const;

    // Read access for the replay trace and tests.
    PieceType GetType() const { return currentType; }
    PieceType GetNextType() const { return nextType; }
    const PieceMask& GetNextMask() const { return nextMask; }
    std::optional<PieceType> GetHoldType() const;
    bool IsHoldUsed() const { return holdUsed; }
    int GetLandingCount() const { return landingCount; }
    const std::array<PieceType, PieceTypeCount>& GetBag() const { return bag; }

    // Puts a given piece in play where it stands, as board fixtures in tests need.
    void PutPiece(PieceType type, const PieceMask& mask, int maskColumn, int maskRow);

private:
    static constexpr int SpawnColumn = 3;
    static constexpr int SpawnRow = 0;

    PieceType DrawFromBag();
    void FillTypeColors();
    void AcceptCandidate();
    void DrawBlocks(const PieceMask& mask, PieceType type, int left, int top) const;

    bool firstDraw = true;
    WellGeometry well;
    std::array<PieceType, PieceTypeCount> bag{};
    PieceMask currentMask{};
    PieceType currentType = PieceI;
    PieceMask nextMask{};
    PieceType nextType = PieceI;
    std::optional<PieceMask> holdMask;
    PieceType holdType = PieceI;
    int column = SpawnColumn;
    int row = SpawnRow;
    PieceMask candidateMask{};
    int candidateColumn = SpawnColumn;
    int candidateRow = SpawnRow;
    std::array<Color, PieceTypeCount> typeColors{};
    int landingCount = 0;
    bool holdUsed = false;
};

// A landing wait is under way; never reset during a run.
extern bool landingArmed;

void CreatePieceControl();
void DestroyPieceControl();
PieceControl* GetPieceControl();
