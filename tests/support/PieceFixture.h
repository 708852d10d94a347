// The falling piece on its own: the objects it needs, boards drawn as strings, and frames
// stepped the way the play scene steps them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "piece/PieceControl.h"

// Well rows drawn as strings from topWellRow down; '#' is a locked block, '.' an empty cell.
BoardCells Board(int topWellRow, std::initializer_list<std::string_view> wellRows);
PieceMask MaskOf(const std::vector<int>& blocks);
std::vector<int> BlocksOf(const PieceMask& mask);
PieceMask ShapeOf(PieceType type);
// A key script pressing each key for one frame and releasing it for the next.
std::string PressOneByOne(const std::vector<std::string>& keys);

class PieceFixture : public ::testing::Test {
protected:
    // An interval so long that the piece falls only in frames whose counter is 0.
    static constexpr int RareFall = 1000;
    static constexpr int LandingWaitFrames = 30;

    // Creates the objects the piece needs on the headless kit, driven by the key script.
    void Start(std::string_view keys = "", std::vector<std::uint64_t> randomValues = {},
               std::uint64_t seed = 0);
    void TearDown() override;

    PieceControl& Pieces() { return *GetPieceControl(); }
    // Moves the frame counter on without playing a frame.
    void AdvanceCounter(int frames);
    // One frame of keys and Step.
    void StepFrame(int fallInterval = RareFall);
    // One frame of the play scene's piece logic: the landing wait and the next piece after a
    // lock, then Step. True when the piece locked (the board itself is left as it is).
    bool PlayFrame(int fallInterval = RareFall);

    BoardCells grid{};

private:
    void NextFrame();
    void EndFrame();
};
