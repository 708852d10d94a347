// The game's sleeps between frames. At the game's own pace a frame is read, played and shown at
// the screen's refresh nearest its time slot: the game sleeps before it reads the keys, until
// just before that refresh, so a key pressed up to then is read by the frame shown in it and
// seen one refresh later (the game draws a frame before its pieces move). A frame that changes
// the canvas is presented in the refresh's own callback, so it is seen in that very refresh.
// The sleep before the keys ends on a timer, which wakes the page more cheaply than a refresh
// callback: most frames change nothing. A key heard meanwhile moves its end to the refresh
// itself, so that key is read by the frame shown in it.

// How long before the refresh a frame is woken to read the keys: enough for its step, its
// drawing and a timer that fires a little late.
const LeadMs = 4;

export function createSleeper() {
  // refreshMs: the screen's refresh interval as learnt; lastRefreshAt: when the game last woke
  // in a refresh; refreshing: whether the game runs in a refresh's callback now; beforeRefresh:
  // the sleep before the keys now running, if any.
  return { refreshMs: 1000 / 60, lastRefreshAt: 0, refreshing: false, beforeRefresh: null };
}

// Notes a refresh the game was woken in. backToBack: the refresh right after the last one
// noted (a sleep that waited through several), unless the browser skipped one, busy. Otherwise
// the game saw only some refreshes, and the time since the last spans a whole number of them,
// as far as the beat so far tells; a long span measures the beat finely. A span far off the
// beat (a stall) is left out.
export function noteRefresh(sleeper, time, backToBack) {
  const interval = time - sleeper.lastRefreshAt;
  const fastest = 4, longestSpan = 240;
  if (backToBack) {
    if (interval >= fastest && interval < sleeper.refreshMs * 1.5) {
      sleeper.refreshMs += (interval - sleeper.refreshMs) / 8;
    }
  } else {
    const refreshes = Math.max(1, Math.round(interval / sleeper.refreshMs));
    const measured = interval / refreshes;
    if (refreshes <= longestSpan && Math.abs(measured - sleeper.refreshMs) < sleeper.refreshMs / 16) {
      sleeper.refreshMs += (measured - sleeper.refreshMs) / 8;
    }
  }
  sleeper.lastRefreshAt = time;
}

// Whether a refresh whose callback runs now is the one nearest dueAt.
function isNearest(sleeper, dueAt) {
  return performance.now() + sleeper.refreshMs / 2 >= dueAt;
}

// Calls wakeUp at the refresh nearest dueAt, inside that refresh's callback.
function wakeAtRefresh(sleeper, dueAt, wakeUp) {
  let refreshesSeen = 0;
  const onRefresh = (time) => {
    noteRefresh(sleeper, time, refreshesSeen++ > 0);
    if (!isNearest(sleeper, dueAt)) {
      requestAnimationFrame(onRefresh);
      return;
    }
    // The game runs in the callback until its next sleep.
    sleeper.refreshing = true;
    try {
      wakeUp();
    } finally {
      sleeper.refreshing = false;
    }
  };
  requestAnimationFrame(onRefresh);
}

// Calls wakeUp after milliseconds; with toRefresh, at the refresh nearest that time instead:
// at once when the game runs in that refresh's callback already.
export function sleep(sleeper, milliseconds, toRefresh, wakeUp) {
  if (!toRefresh) {
    setTimeout(wakeUp, milliseconds);
    return;
  }
  const dueAt = performance.now() + milliseconds;
  if (sleeper.refreshing && isNearest(sleeper, dueAt)) wakeUp();
  else wakeAtRefresh(sleeper, dueAt, wakeUp);
}

// When the refresh nearest dueAt is expected, from the beat of the refreshes seen so far; with
// none seen yet, the earliest it can be.
export function refreshNear(sleeper, dueAt) {
  const { refreshMs, lastRefreshAt } = sleeper;
  if (lastRefreshAt === 0) return dueAt - refreshMs / 2;
  return lastRefreshAt + Math.round((dueAt - lastRefreshAt) / refreshMs) * refreshMs;
}

// Calls wakeUp a little before the refresh nearest milliseconds from now, so that the frame
// due then reads the keys as late as it can and is still presented in that refresh.
export function sleepBeforeRefresh(sleeper, milliseconds, wakeUp) {
  const dueAt = performance.now() + milliseconds;
  const wakeAt = refreshNear(sleeper, dueAt) - LeadMs;
  const timer = setTimeout(() => {
    sleeper.beforeRefresh = null;
    wakeUp();
  }, Math.max(0, wakeAt - performance.now()));
  sleeper.beforeRefresh = { dueAt, timer, wakeUp };
}

// A key or a touch was heard: a frame sleeping before its keys wakes in its refresh instead.
export function inputHeard(sleeper) {
  const waiting = sleeper.beforeRefresh;
  if (!waiting) return;
  sleeper.beforeRefresh = null;
  clearTimeout(waiting.timer);
  wakeAtRefresh(sleeper, waiting.dueAt, waiting.wakeUp);
}
