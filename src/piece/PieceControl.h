// The falling piece, the next piece, the held piece and the seven-piece bag they come from.
#pragma once

#include <array>
#include <optional>

#include "piece/PieceMask.h"
#include "platform/Kit.h"
#include "play/BoardGrid.h"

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
    const std::optional<PieceMask>& GetHoldMask() const { return holdMask; }
    bool IsHoldUsed() const { return holdUsed; }
    int GetLandingCount() const { return landingCount; }
    const std::array<int, PieceTypeCount>& GetBag() const { return bag; }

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
    int cellSize = 0;
    int boardLeft = 0;
    int boardBottom = 0;
    int columns = 0;
    int rows = 0;
    std::array<int, PieceTypeCount> bag{};
    PieceMask currentMask{};
    PieceType currentType = 0;
    PieceMask nextMask{};
    PieceType nextType = 0;
    std::optional<PieceMask> holdMask;
    PieceType holdType = 0;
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

// Placement tests over the board grid, in well coordinates.
bool FitsAt(const BoardCells& grid, const PieceMask& mask, int column, int row);
bool Placeable(const BoardCells& grid, const PieceMask& mask, int column, int row);
void ColumnBottoms(const PieceMask& mask, std::array<int, 4>& bottoms);
int MaxOf(const int* values, int count);
void CopyMask(const PieceMask& source, PieceMask& destination);

void CreatePieceControl();
void DestroyPieceControl();
PieceControl* GetPieceControl();
