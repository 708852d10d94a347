// A race against a replay's ghost: the player's game gets the replay's pieces (the program sees
// to that), and the replay is watched beside it as a second instance of the program, with its
// own memory and its own canvas, taking no input. It is played back and checked as any replay
// is; one that diverges stops there and says so.
//
// The two games start together: the ghost runs through its title screen at once and waits on
// its first frame of play until the player's game starts. From there it goes at the game's own
// pace, and stands still whenever the player's game does (away, paused, on the option screen),
// so the race is the two games frame for frame. Once the player's game is over, the ghost plays
// on to its end. Loaded only for a race.
import { announce } from './page-announce.js';
import { showGhost } from './page-layout.js';
import { programCalls, startProgram } from './page-program.js';
import { createScreen, present, setScale } from './page-screen.js';
import { createSleeper, sleep, sleepBeforeRefresh } from './page-sleep.js';

// The screen numbers the program tells the page (PageAnnouncements.h).
const PlayingScreen = 2;
const StartNote = 'The ghost starts when you do.';
// The speed of a watched replay that does not wait for its frames' time (page-watching.js).
const AtOnce = 0;

function say(id, text) {
  const element = document.getElementById(id);
  if (element.textContent !== text) element.textContent = text;
}

function signed(number) {
  return number > 0 ? '+' + number : String(number);
}

// How the race stands once the player's game is over, in words.
function resultWords(race) {
  const { own, ghost } = race.scores;
  const margin = Math.abs(own - ghost);
  if (race.ghostEnded) {
    const outcome = own === ghost ? 'a tie' : (own > ghost ? `you win by ${margin}` : `the ghost wins by ${margin}`);
    return `The ghost scored ${ghost}: ${outcome}.`;
  }
  const lead = own === ghost ? 'level' : (own > ghost ? `you lead by ${margin}` : `the ghost leads by ${margin}`);
  return `The ghost has ${ghost} so far and plays on: ${lead}.`;
}

function showResult(race) {
  const result = document.getElementById('race-result');
  result.textContent = resultWords(race);
  result.hidden = false;
  return result.textContent;
}

function holdOrRelease(race) {
  const held = race.ghostAtStart && !race.ghostEnded && !race.playerEnded &&
               (!race.playerPlaying || race.playerAway);
  if (held === race.ghostHeld) return;
  race.ghostHeld = held;
  race.ghost.playerAway(held);
  if (!held && race.wakeGhost) {
    const wake = race.wakeGhost;
    race.wakeGhost = null;
    wake();
  }
}

function showScores(race) {
  const own = race.player.score();
  const ghost = race.ghost.score();
  say('race-scores', `You ${own} · Ghost ${ghost} (${signed(own - ghost)})`);
  race.scores = { own, ghost };
}

// The scores are read a few times a second while either game runs (the program keeps each
// game's score after every step): a race costs no more wake-ups of the page than its two games.
const ScoresEveryMs = 200;

function followScores(race) {
  showScores(race);
  if (race.playerEnded && race.ghostEnded) return;
  setTimeout(() => followScores(race), ScoresEveryMs);
}

// What the ghost's instance calls in the page: it draws on its own canvas and hears nothing.
function ghostPage(race, bytes, screen) {
  let replay = bytes;
  // The ghost keeps its own pace between frames, as the player's game does.
  const sleeper = createSleeper();
  return {
    open: () => 0,
    mapKey: () => {},
    present: (heap, rgba, top, rows) => present(screen, heap, rgba, top, rows),
    close: () => {},
    showEnd: () => {},
    waitForPlayer: (wakeUp) => { race.wakeGhost = wakeUp; },
    readGamepads: () => {},
    sleep: (milliseconds, toRefresh, wakeUp) => sleep(sleeper, milliseconds, toRefresh, wakeUp),
    sleepBeforeRefresh: (milliseconds, wakeUp) => sleepBeforeRefresh(sleeper, milliseconds, wakeUp),
    // The ghost is silent: its sound is never loaded.
    loadClip: (name, clip) => Promise.resolve().then(() => race.ghost.clipReady(clip, -1)),
    playClip: () => {},
    showScreen(shown) {
      if (shown !== PlayingScreen || race.ghostAtStart) return;
      race.ghostAtStart = true;
      race.ghost.setPace(1);
      holdOrRelease(race);
    },
    showVerdict(verdict) {
      race.ghostEnded = true;
      holdOrRelease(race);
      const diverged = /^Replay diverged at frame (\d+)/.exec(verdict);
      const verified = /^Replay verified: score (\d+)$/.exec(verdict);
      let note = `The ghost stopped: ${verdict}`;
      if (diverged) note = `The ghost diverged from its replay at frame ${diverged[1]}: it stops here.`;
      if (verified) note = `The ghost's game is over: score ${verified[1]}, verified.`;
      say('race-note', note);
      showScores(race);
      announce(race.playerEnded ? `${note} ${showResult(race)}` : note);
    },
    async openedReplayLength() {
      race.ghost.setPace(AtOnce);
      return replay.length;
    },
    takeOpenedReplay() {
      const taken = replay;
      replay = null;
      return taken;
    },
    challengeSeed: () => null,
    racing: () => false,
    ghostDrawsUsed: () => {},
    offerReplay: () => {},
  };
}

// Starts the ghost of the replay in `bytes` beside the player's game, whose calls are
// `player` (programCalls). The race it returns hears the player's game through the functions
// below.
export function startRace(bytes, player) {
  const canvas = document.getElementById('ghost-canvas');
  const screen = createScreen(canvas);
  const ghostModule = {};
  const race = {
    player,
    ghost: programCalls(ghostModule),
    ghostAtStart: false, ghostHeld: false, ghostEnded: false, wakeGhost: null,
    started: false, playerPlaying: false, playerAway: false, playerEnded: false,
    scores: { own: 0, ghost: 0 },
  };
  ghostModule.page = ghostPage(race, bytes, screen);
  ghostModule.onAbort = (reason) => ghostModule.page.showVerdict(`a fault in its program (${reason})`);
  document.getElementById('ghost').hidden = false;
  say('race-note', StartNote);
  showGhost(canvas, (scale) => setScale(screen, scale));
  startProgram(ghostModule).then(() => followScores(race));
  return race;
}

export function playerScreen(race, screen) {
  race.playerPlaying = screen === PlayingScreen;
  if (race.playerPlaying && !race.started) {
    race.started = true;
    if (document.getElementById('race-note').textContent === StartNote) say('race-note', '');
  }
  holdOrRelease(race);
}

export function playerAway(race, away) {
  race.playerAway = away;
  holdOrRelease(race);
}

// Once the player's game has run out of the ghost's draws: its pieces are its own from here.
export function ghostDrawsUsed() {
  say('race-chance', 'The ghost\'s pieces have run out: yours come from the clock\'s chance from here.');
}

// The player's game is over at this score: how the race stands, said under the game's end note
// (and again when the ghost's game ends, if it plays on).
export function playerEnded(race, ownScore) {
  race.playerEnded = true;
  holdOrRelease(race);
  race.scores.own = ownScore;
  return showResult(race);
}
