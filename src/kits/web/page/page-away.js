// When the player is away (the page hidden, the focus in another window, or on a control of the
// page that is not the game's) the game waits: its sleep does not return and its clock stands
// still, every held key is let go of, and a note over the canvas says how to come back. Only a
// tap or a key brings the player back, as the note says; a touch on the empty page is not going
// away, and the focus simply goes back to the game.

// onGoAway is called as the player leaves, after the program has let go of every key.
export function createAway(program, game, canvas, onGoAway) {
  return {
    program, game, canvas, onGoAway,
    away: false,
    watching: false,
    // Wakes the game's sleep once the player is back.
    wakeGame: null,
    listeners: null,
  };
}

function hasPlayer(away) {
  const focused = document.activeElement;
  return !document.hidden && document.hasFocus() && !!focused && away.game.contains(focused);
}

function goAway(away) {
  if (!away.watching || away.away) return;
  away.away = true;
  away.onGoAway();
  away.program.playerAway(true);
  const note = document.getElementById('away');
  note.textContent = document.body.classList.contains('touch') ? 'Tap to play'
                                                               : 'Click or press a key to play';
  note.hidden = false;
}

function comeBack(away) {
  if (!away.away || !hasPlayer(away)) return;
  away.away = false;
  document.getElementById('away').hidden = true;
  away.program.playerAway(false);
  const wake = away.wakeGame;
  away.wakeGame = null;
  if (wake) wake();
}

// The game's sleep hands over its wake-up, which the player's return calls.
export function waitForPlayer(away, wakeUp) {
  away.wakeGame = wakeUp;
}

// Where the focus went once it has left the game: out of the window, to another control of
// the page, or nowhere (a touch or a click on the empty page), which is not going away.
function focusLeft(away) {
  if (!away.watching || away.game.contains(document.activeElement)) return;
  if (document.hidden || !document.hasFocus()) return goAway(away);
  const focused = document.activeElement;
  if (!focused || focused === document.body || focused === document.documentElement) {
    if (!away.away) away.canvas.focus({ preventScroll: true });
    return;
  }
  goAway(away);
}

export function startAway(away) {
  const listeners = {
    // Focus going to another control of the page is known at once; otherwise it settles after
    // focusout (on the page itself, or out of the window) and is read a moment later.
    focusout: (event) => {
      if (event.relatedTarget && !away.game.contains(event.relatedTarget)) goAway(away);
      else if (!event.relatedTarget) setTimeout(() => focusLeft(away), 0);
    },
    windowBlur: () => goAway(away),
    visibility: () => {
      if (document.hidden) goAway(away);
    },
    // The key or the click that brings the player back does nothing else.
    comeBackBy: (event) => {
      if (!away.away || document.hidden) return;
      if (event.type === 'keydown' && (event.code === 'Tab' || !away.game.contains(event.target) &&
                                       event.target !== document.body)) {
        return;
      }
      if (event.type === 'pointerdown' && !away.game.contains(event.target)) return;
      event.preventDefault();
      event.stopPropagation();
      away.canvas.focus({ preventScroll: true });
      comeBack(away);
    },
  };
  away.listeners = listeners;
  away.watching = true;
  away.game.addEventListener('focusout', listeners.focusout);
  window.addEventListener('blur', listeners.windowBlur);
  document.addEventListener('visibilitychange', listeners.visibility);
  document.addEventListener('keydown', listeners.comeBackBy, true);
  document.addEventListener('pointerdown', listeners.comeBackBy, true);
  if (!hasPlayer(away)) goAway(away);
}

export function stopAway(away) {
  const { listeners } = away;
  away.watching = false;
  if (!listeners) return;
  away.game.removeEventListener('focusout', listeners.focusout);
  window.removeEventListener('blur', listeners.windowBlur);
  document.removeEventListener('visibilitychange', listeners.visibility);
  document.removeEventListener('keydown', listeners.comeBackBy, true);
  document.removeEventListener('pointerdown', listeners.comeBackBy, true);
  document.getElementById('away').hidden = true;
  away.listeners = null;
}
