// The game in play as one object: its construction, its single instance and the play state
// that lives beside it.
#include "play/BlockField.h"

#include <cassert>

#include "app/SingleInstance.h"
#include "menu/OptionMenu.h"
#include "play/LevelColors.h"

int flashAlpha = 255;
bool soundHold = false;
bool flashing = false;
bool paused = false;

BlockField::BlockField() {
    constexpr int ClearSoundBuffers = 3;
    well = GetOptionMenu()->GetWell();
    assert(well.columns > 0 && well.columns <= GridColumns && well.rows > 0 &&
           well.rows <= GridRows);
    // A missing sound file gives -1, and the flash then runs silently.
    clearSound = LoadSound("power36.wav", ClearSoundBuffers, NoSoundOption);
    levelColors = MakeLevelColors();
}

void CreateBlockField() { SingleInstance<BlockField>::Create(); }
void DestroyBlockField() { SingleInstance<BlockField>::Destroy(); }
BlockField* GetBlockField() { return SingleInstance<BlockField>::Get(); }
