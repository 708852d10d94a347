// Tells the page which screen is showing, for its status region, whether the game is played
// or a replay is watched.
#pragma once

#include "app/spine/FrameLoop.h"

// Called after every scene step with the scene that comes next; tells the page only when the
// screen shown changes. The quit scene is no screen: the page says how the game ended.
void TellThePageTheScreen(Scene next);
