// The millisecond clock from the page's monotonic clock, and a sleep that hands the thread
// back to the browser until the time has passed, so the page stays live while the game waits.
// While the player is away the game's time stands still: the sleep does not return until play
// resumes, and the clock leaves the time away out, so the game loses no frame and its pacing
// sees no stall.
#include "platform/web/WebTime.h"

#include <emscripten/emscripten.h>

#include <cmath>

#include "platform/Kit.h"
#include "platform/web/MonotonicClock.h"
#include "platform/web/PageKeys.h"
#include "platform/web/PlayClock.h"
#include "platform/web/WebPage.h"

namespace {

PlayClock playClock;
bool sleptSincePump = false;

double PlayNowMs() { return playClock.PlayMs(emscripten_get_now()); }

}  // namespace

int MillisecondClock(int) { return ThirtyOneBitMs(PlayNowMs()); }

void Sleep(int milliseconds) {
    if (milliseconds <= 0) return;
    const double wakeAtMs = PlayNowMs() + milliseconds;
    const int stretchesBefore = playClock.StretchesAway();
    emscripten_sleep(static_cast<unsigned>(milliseconds));
    sleptSincePump = true;
    // A sleep the player's absence cut into goes on for the game time it still owes, even when
    // the player came back before it ended.
    while (playClock.StretchesAway() != stretchesBefore) {
        if (playClock.IsAway()) vorblex_page_wait_for_player();
        const double leftMs = wakeAtMs - PlayNowMs();
        if (leftMs <= 0) return;
        const int stretchesNow = playClock.StretchesAway();
        emscripten_sleep(static_cast<unsigned>(std::ceil(leftMs)));
        if (playClock.StretchesAway() == stretchesNow && !playClock.IsAway()) return;
    }
}

bool TakeSleptSincePump() {
    const bool slept = sleptSincePump;
    sleptSincePump = false;
    return slept;
}

// Keys held when the player left would otherwise stay down: their releases go elsewhere.
EMSCRIPTEN_KEEPALIVE void vorblex_player_away(int away) {
    if (away != 0) {
        playClock.GoAway(emscripten_get_now());
        ReleaseAllDevices();
    } else {
        playClock.ComeBack(emscripten_get_now());
    }
}
