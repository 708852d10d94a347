// The game's sleep between frames. At the game's own pace it ends at a refresh of the screen:
// a frame presented in a refresh's callback is shown in that very refresh, and the game then
// reads the keys for its next frame at once, so a key waits at most one refresh to be read and
// one more to be seen. Any other sleep is a plain timer.

export function createSleeper() {
  // refreshMs: the screen's refresh interval as last seen; lastRefreshAt: when that was.
  return { refreshMs: 1000 / 60, lastRefreshAt: 0 };
}

function noteRefresh(sleeper, time) {
  const interval = time - sleeper.lastRefreshAt;
  // Only back-to-back refreshes say how long one lasts; a gap is a sleep that skipped some.
  const fastest = 4, slowest = 40;
  if (interval >= fastest && interval <= slowest) {
    sleeper.refreshMs += (interval - sleeper.refreshMs) / 8;
  }
  sleeper.lastRefreshAt = time;
}

// Calls wakeUp after milliseconds; with toRefresh, at the refresh nearest that time instead.
export function sleep(sleeper, milliseconds, toRefresh, wakeUp) {
  if (!toRefresh) {
    setTimeout(wakeUp, milliseconds);
    return;
  }
  const dueAt = performance.now() + milliseconds;
  const onRefresh = (time) => {
    noteRefresh(sleeper, time);
    if (performance.now() + sleeper.refreshMs / 2 >= dueAt) wakeUp();
    else requestAnimationFrame(onRefresh);
  };
  requestAnimationFrame(onRefresh);
}
