// PLACEHOLDER until the play rules land.
#include "app/SingleInstance.h"
#include "play/BlockField.h"

int flashAlpha = 255;
bool soundHold = false;
bool flashing = false;
bool paused = false;

// Members keep the header's initialisers: level 1, interval 30, clear sound -1.
BlockField::BlockField() = default;
// False on every frame, so play never reports a game over.
bool BlockField::PlayStep() { return false; }

void CreateBlockField() { SingleInstance<BlockField>::Create(); }
void DestroyBlockField() { SingleInstance<BlockField>::Destroy(); }
BlockField* GetBlockField() { return SingleInstance<BlockField>::Get(); }
