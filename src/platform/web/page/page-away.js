// When the player is away (the page hidden, or the focus anywhere but the game and its own
// buttons) the game waits: its sleep does not return and its clock stands still, every held key
// is let go of, and a note over the canvas says how to come back.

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

export function startAway(away) {
  const listeners = {
    // The focus leaving the game's own controls, whether to the page or out of the window.
    focusout: (event) => {
      if (!event.relatedTarget || !away.game.contains(event.relatedTarget)) goAway(away);
    },
    focusin: () => comeBack(away),
    visibility: () => {
      if (document.hidden) goAway(away);
    },
    // The key or the click that brings the player back does nothing else.
    comeBackBy: (event) => {
      if (!away.away || document.hidden) return;
      if (event.type === 'keydown' && event.code === 'Tab') return;
      event.preventDefault();
      event.stopPropagation();
      away.canvas.focus({ preventScroll: true });
      comeBack(away);
    },
  };
  away.listeners = listeners;
  away.watching = true;
  away.game.addEventListener('focusout', listeners.focusout);
  away.game.addEventListener('focusin', listeners.focusin);
  document.addEventListener('visibilitychange', listeners.visibility);
  document.addEventListener('keydown', listeners.comeBackBy, true);
  document.getElementById('away').addEventListener('pointerdown', listeners.comeBackBy);
  if (!hasPlayer(away)) goAway(away);
}

export function stopAway(away) {
  const { listeners } = away;
  away.watching = false;
  if (!listeners) return;
  away.game.removeEventListener('focusout', listeners.focusout);
  away.game.removeEventListener('focusin', listeners.focusin);
  document.removeEventListener('visibilitychange', listeners.visibility);
  document.removeEventListener('keydown', listeners.comeBackBy, true);
  document.getElementById('away').removeEventListener('pointerdown', listeners.comeBackBy);
  document.getElementById('away').hidden = true;
  away.listeners = null;
}
