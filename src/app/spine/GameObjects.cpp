// Every game object is made once at start-up and destroyed once at shutdown.
#include "app/spine/GameObjects.h"

#include "app/FrameRate.h"
#include "app/InputState.h"
#include "app/Palette.h"
#include "menu/OptionMenu.h"
#include "menu/TitleMenu.h"
#include "piece/PieceControl.h"
#include "play/BlockField.h"
#include "text/CubeText.h"

bool objectsStarted = false;

// Objects made after the option menu read its settings while they are constructed.
void CreateGameObjects() {
    objectsStarted = true;
    MakePalette();
    CreateInputState();
    CreateFrameRate();
    CreateOptionMenu();
    CreateCubeText();
    CreateTitleMenu();
    CreatePieceControl();
    CreateBlockField();
}

// No destructor uses another game object, so this order need not mirror creation.
void DestroyGameObjects() {
    if (!objectsStarted) return;
    DestroyInputState();
    DestroyOptionMenu();
    DestroyTitleMenu();
    DestroyFrameRate();
    DestroyCubeText();
    DestroyPieceControl();
    DestroyBlockField();
    objectsStarted = false;
}
