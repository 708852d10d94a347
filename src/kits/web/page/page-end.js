// The note over the last frame when a game or a replay ends, and the way to a new game: the
// New game button, the keyboard's Enter on it, the touch pad's Enter, or a gamepad's Start.
import { announce } from './page-announce.js';
import { lookForPads, padsNow } from './page-gamepads.js';
import { startNewGame } from './page-offline.js';
import { addressWithoutFragment } from './replay-links.js';

const StartButton = 9;
// Often enough to catch the briefest press, seldom enough to leave a still page at rest.
const ReadPadsEveryMs = 30;

// A fresh press of Start on any standard pad; a Start still held from the game does nothing.
function watchPadsForStart(start) {
  lookForPads(true);
  const held = new Set();
  let first = true;
  const read = () => {
    let pads = [];
    try {
      pads = padsNow();
    } catch (error) {
      return;
    }
    for (const pad of pads) {
      if (!pad || pad.mapping !== 'standard') continue;
      const down = !!pad.buttons[StartButton] && pad.buttons[StartButton].pressed;
      if (down && !first && !held.has(pad.index)) return start();
      if (down) held.add(pad.index);
      else held.delete(pad.index);
    }
    first = false;
    setTimeout(read, ReadPadsEveryMs);
  };
  read();
}

function offerNewGame(start, raceAgain) {
  let started = false;
  const startOnce = () => {
    if (started) return;
    started = true;
    start();
  };
  const newGame = document.getElementById('new-game');
  newGame.onclick = startOnce;
  // Enter still held from the game's last frame repeats; only a new press starts a game.
  newGame.onkeydown = (event) => {
    if (event.code !== 'Enter' && event.code !== 'NumpadEnter') return;
    event.preventDefault();
    if (!event.repeat) startOnce();
  };
  const touchEnter = document.querySelector('#pad-act [data-key="Enter"]');
  if (touchEnter) touchEnter.addEventListener('pointerdown', startOnce);
  watchPadsForStart(startOnce);
  const again = document.getElementById('race-again');
  if (again && raceAgain) {
    again.hidden = false;
    again.onclick = raceAgain;
  }
  document.getElementById('end').hidden = false;
  newGame.focus({ preventScroll: true });
}

function say(text) {
  document.getElementById('end-note').textContent = text;
  announce(text);
}

// The same pieces for another game, offered under the end note: [text, address] pairs.
export function offerLinks(links) {
  const line = document.getElementById('end-links');
  if (!line || links.length === 0) return;
  line.replaceChildren(...links.map(([text, address]) =>
    Object.assign(document.createElement('a'), { textContent: text, href: address })));
  line.hidden = false;
}

// How the game ended (with `before`, what kind of game it was, ahead of it). A new version of
// the page waiting to be used takes over at the new game, which is a plain game of the page.
// A race offers to race again.
export function showEnd(gameOver, score, { before = '', raceAgain = null } = {}) {
  if (!document.getElementById('end')) return;
  document.getElementById('away').hidden = true;
  say(before + (gameOver ? 'Game over: score ' + score : 'Quit'));
  offerNewGame(() => startNewGame(location.hash ? addressWithoutFragment() : null), raceAgain);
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
  document.getElementById('away').hidden = true;
  say(verdict);
  more.textContent = detail;
  more.hidden = detail === '';
  offerNewGame(() => location.assign(addressWithoutFragment()));
}
