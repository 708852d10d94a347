// The millisecond clock from the page's monotonic clock, and a sleep that hands the thread
// back to the browser until the time has passed, so the page stays live while the game waits.
// While the player is away the game's time stands still: the sleep does not return until play
// resumes, and the clock leaves the time away out, so the game loses no frame and its pacing
// sees no stall. A watched replay may run the game's clock faster or slower than play time.
//
// At the game's own pace a frame's wait is taken before it reads the keys rather than after it
// has drawn: the game reads, steps, draws and presents a frame in one go just before the
// screen's refresh nearest the frame's slot, so a key is read by the frame shown next and seen
// one refresh after it (the game draws a frame before its pieces move), as in the window. The
// wait the game then asks for is granted at once, and the clock shows its end at once too, so
// the game's slots and its frame count keep the very pace of a sleep taken in full.
#include "kits/web/WebTime.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <optional>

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

// The game's frames come sixty a second of its time.
constexpr double FrameSlotMs = 1000.0 / 60.0;
// Where the next frame's slot is expected, in play time, once a frame slept at the game's own
// pace; and the slot this frame has already waited for, before reading the keys.
std::optional<double> nextSlotAtMs;
std::optional<double> waitedForSlotAtMs;
// The game's clock never reads earlier than the end of a wait granted at once.
double clockFloorMs = 0.0;

// The game's time is its time at the last change of pace plus the play time since then,
// multiplied by the pace; at the game's own pace from the start, it is the play time.
double pace = 1.0;
double playMsAtChange = 0.0;
double gameMsAtChange = 0.0;

double PlayNowMs() { return playClock.PlayMs(emscripten_get_now()); }

double RunningGameNowMs() {
    const double playedSinceChange = PlayNowMs() - playMsAtChange;
    return gameMsAtChange + playedSinceChange * (pace == PaceAtOnce ? 1.0 : pace);
}

double GameNowMs() { return std::max(RunningGameNowMs(), clockFloorMs); }

// Whether this frame has waited, before reading the keys, for the slot it now asks to sleep
// until (the game's slots fall on whole milliseconds, a little off the even sixtieths).
bool WaitedFor(double wakeAtMs) {
    constexpr double SlotRoundingMs = 2.0;
    return waitedForSlotAtMs && wakeAtMs <= *waitedForSlotAtMs + SlotRoundingMs;
}

}  // namespace

void SetPagePace(double speed) {
    gameMsAtChange = GameNowMs();
    playMsAtChange = PlayNowMs();
    pace = speed;
    nextSlotAtMs.reset();
    waitedForSlotAtMs.reset();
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
    // The wait runs to the slot on the game's clock, which may already show a granted wait's end.
    const double dueGameMs = GameNowMs() + milliseconds;
    const double playMs = std::ceil((dueGameMs - RunningGameNowMs()) / pace);
    const double wakeAtMs = PlayNowMs() + playMs;
    const bool ownPace = pace == 1.0;
    const bool waited = ownPace && WaitedFor(wakeAtMs);
    waitedForSlotAtMs.reset();
    nextSlotAtMs.reset();
    if (ownPace) nextSlotAtMs = wakeAtMs + FrameSlotMs;
    sleptSincePump = true;
    // At the game's own pace a frame that changes the canvas is presented at the refresh
    // nearest its time, so it is shown at once rather than up to a refresh later: in the
    // refresh's callback the frame woke in, or the next one. A frame equal to the one shown
    // needs no refresh: after its wait before the keys it is done at once, otherwise a timer
    // wakes the page more cheaply. Faster or slower, frames and refreshes do not pair.
    const bool toRefresh = ownPace && PendingFrameChanged();
    if (waited && !toRefresh) {
        clockFloorMs = dueGameMs;
        return;
    }
    const int stretchesBefore = playClock.StretchesAway();
    vorblex_page_sleep(playMs, toRefresh ? 1 : 0);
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

// A player who leaves meanwhile stops the frame here; back, it reads the keys at once and waits
// for the rest of its slot after its drawing, as any frame.
void WaitForSlotBeforeKeys() {
    waitedForSlotAtMs.reset();
    if (pace != 1.0 || !nextSlotAtMs) return;
    const double slotAtMs = *nextSlotAtMs;
    nextSlotAtMs.reset();
    // A slot just passed may still have its refresh to come.
    const double leftMs = slotAtMs - PlayNowMs();
    if (leftMs <= -FrameSlotMs / 2) return;
    const int stretchesBefore = playClock.StretchesAway();
    vorblex_page_sleep_before_refresh(leftMs);
    if (playClock.StretchesAway() != stretchesBefore) {
        WaitWhileAway();
        return;
    }
    // The wait was the browser's turn. The frame may find its slot passed, and not sleep: the
    // next frame waits for its own slot all the same.
    waitedForSlotAtMs = slotAtMs;
    nextSlotAtMs = slotAtMs + FrameSlotMs;
    sleptSincePump = true;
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
