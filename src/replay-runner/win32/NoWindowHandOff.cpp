// The Windows build has no windowed playback program: the window kit of the desktop build is
// SDL's, and the Win32 kit plays only the game itself.
#include <iostream>

#include "replay-runner/WindowHandOff.h"

int HandToWindowPlayback(const ReplayOptions&, const char*) {
    constexpr int CannotStart = 2;
    std::cerr << "vorblex-replay: --window is not available in the Windows build; "
                 "play the recording with the desktop build\n";
    return CannotStart;
}
