// Must not build: a file of a game folder that reaches up into the program's spine. The
// layer test compiles it with the game folders' settings and expects the spine's refusal.
#include "app/FrameLoop.h"
