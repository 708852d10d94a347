// The operating system's entry point of the windowed game. SDL.h is included so that SDL can
// provide the right entry on every platform; the game takes no command line.
#include <SDL.h>

#include "app/spine/Program.h"

int main(int, char*[]) { return RunVorblex(); }
