// How many consecutive frames each key has been down: every key decision in the game is made
// from these counts.
#pragma once

#include <array>

#include "platform/Kit.h"

// The piece folder defines it; app/ sits below the game folders and includes none of them.
enum MoveCommand : int;

class InputState {
public:
    void Refresh();
    int HeldFrames(int code) const;
    // The arrow-key arbiter of play; lives with the piece movement rules.
    MoveCommand ReadDirection();

private:
    std::array<int, KeyCount> heldFrames{};
};

void CreateInputState();
void DestroyInputState();
InputState* GetInputState();
