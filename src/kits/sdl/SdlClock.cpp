// The millisecond clock and the real sleep, on SDL's timer.
#include <SDL_timer.h>

#include "platform/Kit.h"

int MillisecondClock(int) {
    constexpr Uint64 ThirtyOneBits = 0x7FFFFFFF;
    return static_cast<int>(SDL_GetTicks64() & ThirtyOneBits);
}

void Sleep(int milliseconds) {
    if (milliseconds > 0) SDL_Delay(static_cast<Uint32>(milliseconds));
}
