// What the arrow keys ask of the falling piece in one frame.
#pragma once

enum MoveCommand : int {
    MoveHardDrop = 0,
    MoveSoftDrop = 1,
    MoveLeft = 2,
    MoveRight = 3,
    MoveNone = 10,
};

// The last sideways or downward move the arrow keys made; never reset during a run.
extern MoveCommand lastDirection;
