// How many consecutive frames each key has been down: every key decision in the game is made
// from these counts.
#pragma once

#include <array>

#include "platform/Kit.h"

class InputState {
public:
    void Refresh();
    int HeldFrames(int code) const;

private:
    std::array<int, KeyCount> heldFrames{};
};

void CreateInputState();
void DestroyInputState();
InputState* GetInputState();
