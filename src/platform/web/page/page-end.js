// The note under the last frame when a game or a replay ends, and the way to a new game.
import { startNewGame } from './page-offline.js';
import { addressWithoutFragment } from './replay-links.js';

function offerNewGame(start) {
  const again = document.getElementById('new-game');
  again.hidden = false;
  again.onclick = () => start();
  // Enter still held from the game's last frame repeats; only a new press starts a game.
  again.onkeydown = (event) => {
    if (event.code !== 'Enter' && event.code !== 'NumpadEnter') return;
    event.preventDefault();
    if (!event.repeat) start();
  };
  again.focus();
}

function say(text) {
  const note = document.getElementById('end-note');
  note.textContent = text;
  note.hidden = false;
}

// How the game ended. A new version of the page waiting to be used takes over at the new game.
export function showEnd(gameOver, score) {
  if (!document.getElementById('end-note') || !document.getElementById('new-game')) return;
  say(gameOver ? 'Game over: score ' + score : 'Quit');
  offerNewGame(startNewGame);
}

// What watching a replay found, with a line of detail (may be empty); the new game leaves the
// replay's address.
export function showVerdict(verdict, detail) {
  const speeds = document.getElementById('replay-speeds');
  const loading = document.getElementById('status');
  const more = document.getElementById('replay-detail');
  if (speeds) speeds.hidden = true;
  // A replay refused before its first frame leaves no game to wait for.
  if (loading) loading.hidden = true;
  say(verdict);
  if (more) {
    more.textContent = detail;
    more.hidden = detail === '';
  }
  offerNewGame(() => location.assign(addressWithoutFragment()));
}
