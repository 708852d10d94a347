// The millisecond clock from the page's monotonic clock, and a sleep that hands the thread
// back to the browser until the time has passed, so the page stays live while the game waits.
// A watched replay may run the clock faster or slower than the page's own.
#include <emscripten/emscripten.h>

#include <cmath>

#include "platform/Kit.h"
#include "platform/web/MonotonicClock.h"
#include "platform/web/PagePace.h"

namespace {

// The game's time is its time at the last change of pace plus the page's time since then,
// multiplied by the pace; at the game's own pace from the start, it is the page's time.
double pace = 1.0;
double realTimeAtChange = 0.0;
double gameTimeAtChange = 0.0;

double GameTimeMs() {
    const double realSinceChange = emscripten_get_now() - realTimeAtChange;
    return gameTimeAtChange + realSinceChange * (pace == PaceAtOnce ? 1.0 : pace);
}

}  // namespace

void SetPagePace(double speed) {
    gameTimeAtChange = GameTimeMs();
    realTimeAtChange = emscripten_get_now();
    pace = speed;
}

// Called by the page's watching controls.
extern "C" EMSCRIPTEN_KEEPALIVE void vorblex_set_pace(double speed) {
    constexpr double SlowestPace = 0.125, FastestPace = 64.0;
    if (speed == PaceAtOnce || (speed >= SlowestPace && speed <= FastestPace)) SetPagePace(speed);
}

int MillisecondClock(int) { return ThirtyOneBitMs(GameTimeMs()); }

void Sleep(int milliseconds) {
    if (milliseconds <= 0) return;
    if (pace == PaceAtOnce) {
        gameTimeAtChange += milliseconds;
        return;
    }
    emscripten_sleep(static_cast<unsigned>(std::ceil(milliseconds / pace)));
}
