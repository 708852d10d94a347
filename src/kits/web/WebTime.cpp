// The millisecond clock from the page's monotonic clock, and a sleep that hands the thread
// back to the browser until the time has passed, so the page stays live while the game waits.
// While the player is away the game's time stands still: the sleep does not return until play
// resumes, and the clock leaves the time away out, so the game loses no frame and its pacing
// sees no stall. A watched replay may run the game's clock faster or slower than play time.
#include "kits/web/WebTime.h"

#include <emscripten/emscripten.h>

#include <cmath>

#include "kits/web/MonotonicClock.h"
#include "kits/web/PageKeys.h"
#include "kits/web/PagePace.h"
#include "kits/web/PendingFrame.h"
#include "kits/web/PlayClock.h"
#include "kits/web/WebPage.h"
#include "platform/Kit.h"

namespace {

PlayClock playClock;
bool sleptSincePump = false;
bool turnThisPass = true;

// The game's time is its time at the last change of pace plus the play time since then,
// multiplied by the pace; at the game's own pace from the start, it is the play time.
double pace = 1.0;
double playMsAtChange = 0.0;
double gameMsAtChange = 0.0;

double PlayNowMs() { return playClock.PlayMs(emscripten_get_now()); }

double GameNowMs() {
    const double playedSinceChange = PlayNowMs() - playMsAtChange;
    return gameMsAtChange + playedSinceChange * (pace == PaceAtOnce ? 1.0 : pace);
}

}  // namespace

void SetPagePace(double speed) {
    gameMsAtChange = GameNowMs();
    playMsAtChange = PlayNowMs();
    pace = speed;
}

// Called by the page's watching controls.
void vorblex_set_pace(double speed) {
    constexpr double SlowestPace = 0.125, FastestPace = 64.0;
    if (speed == PaceAtOnce || (speed >= SlowestPace && speed <= FastestPace)) SetPagePace(speed);
}

int MillisecondClock(int) { return ThirtyOneBitMs(GameNowMs()); }

// The sleep waits in play time: the game's milliseconds divided by the pace. Frames as fast as
// they come skip the wait and move the game's clock on instead.
void Sleep(int milliseconds) {
    if (milliseconds <= 0) return;
    if (pace == PaceAtOnce) {
        gameMsAtChange += milliseconds;
        return;
    }
    const double playMs = std::ceil(milliseconds / pace);
    const double wakeAtMs = PlayNowMs() + playMs;
    const int stretchesBefore = playClock.StretchesAway();
    // At the game's own pace a frame that changes the canvas is presented at the refresh
    // nearest its time, so it is shown at once rather than up to a refresh later. A frame equal
    // to the one shown needs no refresh, and a timer wakes the page more cheaply. Faster or
    // slower, frames and refreshes do not pair.
    const bool toRefresh = pace == 1.0 && PendingFrameChanged();
    vorblex_page_sleep(playMs, toRefresh ? 1 : 0);
    sleptSincePump = true;
    // A sleep the player's absence cut into goes on for the game time it still owes, even when
    // the player came back before it ended.
    while (playClock.StretchesAway() != stretchesBefore) {
        if (playClock.IsAway()) vorblex_page_wait_for_player();
        const double leftMs = wakeAtMs - PlayNowMs();
        if (leftMs <= 0) return;
        const int stretchesNow = playClock.StretchesAway();
        vorblex_page_sleep(std::ceil(leftMs), 0);
        if (playClock.StretchesAway() == stretchesNow && !playClock.IsAway()) return;
    }
}

void WaitWhileAway() {
    while (playClock.IsAway()) vorblex_page_wait_for_player();
}

bool PlayerIsAway() { return playClock.IsAway(); }

bool BrowserTurnDue() {
    constexpr double TurnEveryMs = 50.0;
    static double lastTurnMs = 0.0;
    turnThisPass = true;
    if (pace != PaceAtOnce) return true;
    const double nowMs = emscripten_get_now();
    turnThisPass = nowMs - lastTurnMs >= TurnEveryMs;
    if (turnThisPass) lastTurnMs = nowMs;
    return turnThisPass;
}

bool BrowserHasTurnThisPass() { return turnThisPass; }

bool TakeSleptSincePump() {
    const bool slept = sleptSincePump;
    sleptSincePump = false;
    return slept;
}

// Keys held when the player left would otherwise stay down: their releases go elsewhere.
void vorblex_player_away(int away) {
    if (away != 0) {
        playClock.GoAway(emscripten_get_now());
        ReleaseAllDevices();
    } else {
        playClock.ComeBack(emscripten_get_now());
    }
}
