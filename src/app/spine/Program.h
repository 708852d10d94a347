// The program itself: start the kit, run the frame loop, shut down. Returns the exit code.
#pragma once

int RunVorblex();
