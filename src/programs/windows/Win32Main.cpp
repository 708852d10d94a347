// The Windows entry point of the windowed game; the game takes no command line.
#include <windows.h>

#include "app/spine/Program.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return RunVorblex(); }
