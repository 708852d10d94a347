// Saying why the game did not start. The game is a Windows program without a console, so the
// player sees a message box; stderr gets the same words for whoever started it from one.
#pragma once

#include "kits/win32/StartFailureMessage.h"

// Shows the message for the failure, with Windows' sentence for the error code (0: none).
void ShowStartFailure(StartFailure failure, unsigned long systemError);
