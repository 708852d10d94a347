// The millisecond clock from the page's monotonic clock, and a sleep that hands the thread
// back to the browser until the time has passed, so the page stays live while the game waits.
#include <emscripten/emscripten.h>

#include "platform/Kit.h"
#include "platform/web/MonotonicClock.h"

int MillisecondClock(int) { return ThirtyOneBitMs(emscripten_get_now()); }

void Sleep(int milliseconds) {
    if (milliseconds > 0) emscripten_sleep(static_cast<unsigned>(milliseconds));
}
