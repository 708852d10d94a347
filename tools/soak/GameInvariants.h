// What must hold after every frame of any game, whatever the keys: checked straight from the
// game objects, so that a long soak can afford to look at every frame.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "app/Scene.h"
#include "piece/PieceMask.h"

class GameInvariants {
public:
    // Looks at the game as the frame's scene step left it; `next` is the scene it leads to.
    // Returns false at the first broken rule, which Failure() then describes.
    bool CheckFrame(int frame, Scene next);
    const std::string& Failure() const { return failure; }
    int Draws() const { return static_cast<int>(draws.size()); }

private:
    bool Fail(int frame, const std::string& what);
    bool CheckScene(int frame, Scene next);
    bool CheckCounter(int frame);
    bool CheckPiece(int frame, Scene next);
    bool CheckCells(int frame, Scene next);
    bool CheckScore(int frame);
    bool CheckDraws(int frame);
    bool CheckGroups(int frame, const std::array<PieceType, PieceTypeCount>& bag);

    Scene scene = SceneTitle;
    int lastScore = 0;
    int lastBagCount = -1;
    std::vector<PieceType> draws;
    std::size_t checkedDraws = 0;  // draws in groups already found to be permutations
    std::string failure;
};
