// The values every process-wide variable has when the program is loaded.
#include "app/spine/LoadState.h"

#include "app/spine/GameObjects.h"
#include "menu/OptionMenu.h"
#include "piece/MoveCommand.h"
#include "piece/PieceControl.h"
#include "play/BlockField.h"

void RestoreLoadState() {
    objectsStarted = false;
    lastDirection = MoveNone;
    landingArmed = false;
    flashAlpha = 255;
    soundHold = false;
    flashing = false;
    paused = false;
    optionCursor = 0;
}
