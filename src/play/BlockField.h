// The game in play: the board grid, the score, the level and its fall interval, the clear
// flash and the play step.
#pragma once

#include <array>

#include "menu/GameSettings.h"
#include "piece/PieceMask.h"
#include "platform/Kit.h"
#include "piece/BoardGrid.h"
#include "play/PlayScreenLayout.h"

class BlockField {
public:
    BlockField();

    // One frame of play; true when the game is over.
    bool PlayStep();
    // Copies a resting piece into the grid and clears full rows; true when rows were full.
    bool LockPiece(const PieceMask& mask, int column, int row);
    static int ClearPoints(const std::array<int, 4>& list, int count);
    // Draws the play screen; in a flash frame, true when the flash is over.
    bool DrawPlayScreen(bool flashFrame, bool flashPaused);

    int GetScore() const { return score; }
    int GetLevel() const { return level; }
    int GetFallInterval() const { return fallInterval; }
    const BoardCells& GetCells() const { return cells; }
    int GetClearSound() const { return clearSound; }

    // Tests set up boards, scores and levels through this.
    friend struct BlockFieldFixture;

private:
    using BoardColors = std::array<Color, GridRows * GridColumns>;

    // The steps of a lock, in order.
    void CopyPiece(const PieceMask& mask, int column, int row, Color color);
    void FindFullRows();
    void TakeSnapshot();
    void CollapseFullRows();

    // The piece logic of one unpaused, unflashing frame.
    void StepPiece();
    bool IsGameOver() const;

    // The parts of the play screen, in drawing order.
    PlayScreenLayout Layout() const;
    void DrawAroundBoard() const;
    void DrawLetters(Color textColor) const;
    void DrawPreviewBoxes(Color textColor) const;
    void DrawCubeBorder(Color textColor) const;
    void DrawScoreAndLevel(Color textColor) const;
    void DrawWell() const;
    void DrawDangerLine() const;
    void DrawGridLines() const;
    void DrawBoard() const;
    bool DrawFlashBoard(bool flashPaused);
    void DrawClearedRow(int gridRow, bool flashPaused) const;
    void StartClearSound(bool flashPaused) const;
    void DrawFilledCells(int gridRow, const BoardCells& from, const BoardColors& colors) const;
    void DrawCell(int gridRow, int column, Color color) const;
    int TopVisibleGridRow() const { return GridRows - well.rows; }

    WellGeometry well;
    BoardCells cells{};
    BoardCells flashCells{};
    BoardColors cellColors{};
    BoardColors flashColors{};
    int clearSound = -1;
    std::array<int, 4> fullRows{-1, -1, -1, -1};
    int score = 0;
    int level = 1;
    std::array<Color, 6> levelColors{};
    int fallInterval = 30;
};

// Play state that lives once per program and is never reset during a run.
extern int flashAlpha;
extern bool soundHold;
extern bool flashing;
extern bool paused;

void CreateBlockField();
void DestroyBlockField();
BlockField* GetBlockField();
