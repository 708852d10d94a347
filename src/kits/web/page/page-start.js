// The page around the game: makes each part of the page with the state it needs, gives the
// program (through library.js) one object, Module.page, holding every call it makes, and starts
// the program.
import { announce, announceScreen } from './page-announce.js';
import { createAway, startAway, stopAway, waitForPlayer } from './page-away.js';
import { createControls, liftFingers, startControls, stopControls } from './page-controls.js';
import { offerLinks, showEnd, showVerdict } from './page-end.js';
import { createGamepads, lookForPads, readGamepads } from './page-gamepads.js';
import { codeOfKey, createKeys, listenForKeys, mapKey, nameKeys, stopKeys } from './page-keys.js';
import { showTouch, startLayout } from './page-layout.js';
import { startOffline } from './page-offline.js';
import { programCalls, startProgram } from './page-program.js';
import { listenForReplays, openedWithChosenFile, takeChosenFile } from './page-replay-choice.js';
import {
  challengeLink, decodeLink, isChallengeSeed, linkTo, raceLink, readChallenge, readFragment,
} from './replay-links.js';
import { createScreen, present, setScale } from './page-screen.js';
import { createSleeper, inputHeard, sleep, sleepBeforeRefresh } from './page-sleep.js';
import { closeAudio, createSound, loadClip, playClip, wakeAudio } from './page-sound.js';
import { exposeTestHooks } from './test-hooks.js';

// The program's answers to "which replay was the page opened with?" besides its length.
const NoReplay = -1, UndecodableReplay = -2;
// The screens of a game in play among those the program names (PageAnnouncements.h): playing
// and paused.
const PlayingScreen = 2, PausedScreen = 3;
const PlayScreens = [PlayingScreen, PausedScreen];

// Served by a board that has a challenge for today, a button before the game plays it.
function offerTodaysChallenge() {
  const board = boardModule();
  if (!board) return;
  import('./page-today.js').then(({ offerToday }) => offerToday(board));
}

// Once a game is under way the day's challenge is no longer offered, even if the board answers
// only now.
function hideTodaysChallenge() {
  const button = document.getElementById('today');
  if (!button) return;
  button.hidden = true;
  button.dataset.gone = '';
}

// A score board that serves this page marks it with the address of its submit module, which
// offers each game played here to the board; the board's days of challenges are beside it.
// Served anywhere else, the page has no mark and asks no server anything.
function boardModule() {
  const mark = document.querySelector('meta[name="vorblex-board"]');
  return mark ? new URL(mark.content, location.href) : null;
}

function boardSubmitting() {
  const address = boardModule();
  if (!address) return null;
  return import(address.href)
    .then((board) => board.offerGameSubmission(document.getElementById('board-submit')))
    .catch((error) => {
      console.warn(`Vorblex: the board cannot take games here (${error.message})`);
      return () => {};
    });
}

function makePage(module) {
  const program = programCalls(module);
  const canvas = document.getElementById('vorblex');
  // Keys reach the game from the canvas and from its own buttons around it.
  const game = document.getElementById('game') || canvas;
  const screen = createScreen(canvas);
  const sleeper = createSleeper();
  const sound = createSound();
  const playerActs = () => {
    wakeAudio(sound);
    showTouch(canvas, false);
  };
  // A key or a touch heard while the game waits for its next frame wakes that frame in its
  // refresh, so that the frame reads it. Gamepads are read by the frame itself.
  const input = {
    keyEvent(code, down) {
      program.keyEvent(code, down);
      inputHeard(sleeper);
    },
    touchEvent(pointer, code) {
      program.touchEvent(pointer, code);
      inputHeard(sleeper);
    },
  };
  const keys = createKeys(input, playerActs);
  const pads = createGamepads(program, () => showTouch(canvas, false));
  const controls = createControls(input, canvas, (key) => codeOfKey(keys, key),
                                  () => wakeAudio(sound));
  // In a race, the ghost stands still whenever the player's game does.
  let race = null, raceModule = null;
  const awayOfBoth = {
    playerAway(isAway) {
      program.playerAway(isAway);
      if (race) raceModule.playerAway(race, isAway);
    },
  };
  const away = createAway(awayOfBoth, game, canvas, () => liftFingers(controls));
  const onCanvasPointer = () => {
    wakeAudio(sound);
    canvas.focus({ preventScroll: true });
  };
  let openedReplay = null;
  // The link's data of the replay opened, for "Race this game".
  let openedLinkData = null;
  // A challenge game's seed (16 lowercase hexadecimal digits), and the board's day it is for.
  let challenge = null, challengeDay = null;
  let startedAt = new Date();
  const board = boardSubmitting();

  screen.onFirstPicture = () => {
    const loading = document.getElementById('status');
    if (loading) loading.hidden = true;
    // Only once the game shows, so that installing never slows its start.
    startOffline();
  };

  return {
    program,
    screen,
    open(title) {
      if (!screen.context) {
        console.error('Vorblex: this page has no canvas to draw on');
        return -1;
      }
      document.title = title;
      listenForKeys(keys, game);
      canvas.addEventListener('pointerdown', onCanvasPointer);
      startLayout(canvas, (scale) => setScale(screen, scale));
      startControls(controls);
      nameKeys();
      canvas.focus({ preventScroll: true });
      startAway(away);
      return 0;
    },
    mapKey: (webCode, code) => mapKey(keys, webCode, code),
    present: (heap, rgba, top, rows) => present(screen, heap, rgba, top, rows),
    close() {
      stopKeys(keys);
      canvas.removeEventListener('pointerdown', onCanvasPointer);
      stopAway(away);
      stopControls(controls);
      closeAudio(sound);
    },
    sleep: (milliseconds, toRefresh, wakeUp) => sleep(sleeper, milliseconds, toRefresh, wakeUp),
    sleepBeforeRefresh: (milliseconds, wakeUp) => sleepBeforeRefresh(sleeper, milliseconds, wakeUp),
    waitForPlayer: (wakeUp) => waitForPlayer(away, wakeUp),
    readGamepads: () => readGamepads(pads),
    loadClip(name, clip, maxBytes, maxMs) {
      loadClip(sound, name, clip, maxBytes, maxMs).then((ms) => program.clipReady(clip, ms));
    },
    playClip: (clip, buffer) => playClip(sound, clip, buffer),
    showEnd(gameOver, score) {
      const before = challengeDay ? `Today's challenge (${challengeDay}): ` : '';
      const raceAgain = race ? () => location.reload() : null;
      showEnd(gameOver, score, { before, raceAgain });
      // The race's outcome is said with the game's end, in one announcement.
      if (race) {
        const ending = document.getElementById('end-note').textContent;
        announce(`${ending}. ${raceModule.playerEnded(race, score)}`);
      }
    },
    showScreen(shown) {
      announceScreen(shown);
      lookForPads(shown !== PlayingScreen);
      if (race) raceModule.playerScreen(race, shown);
      if (PlayScreens.includes(shown)) hideTodaysChallenge();
    },
    showVerdict(verdict, detail) {
      showVerdict(verdict, detail);
      if (!openedLinkData || /^(Not a replay|This replay)/.test(verdict)) return;
      openedLinkData.then((data) => offerLinks([['Race this game', raceLink(data)]]));
    },
    challengeSeed: () => challenge,
    racing: () => race !== null,
    ghostDrawsUsed: () => raceModule.ghostDrawsUsed(),
    // The replay the page was opened with: its length once decoded, or NoReplay, or
    // UndecodableReplay once the page has said why.
    async openedReplayLength() {
      startedAt = new Date();
      listenForReplays();
      const fragment = readFragment();
      const challengeAsked = readChallenge();
      if (fragment === null && challengeAsked !== null) {
        if (!isChallengeSeed(challengeAsked.seed)) {
          showVerdict('This challenge link is damaged',
                      `A challenge is 16 hexadecimal digits; this link holds "${challengeAsked.seed.slice(0, 40)}".`);
          return UndecodableReplay;
        }
        challenge = challengeAsked.seed.toLowerCase();
        if (challengeAsked.day && /^\d{4}-\d\d-\d\d$/.test(challengeAsked.day)) challengeDay = challengeAsked.day;
        return NoReplay;
      }
      if (openedWithChosenFile()) {
        openedReplay = await takeChosenFile();
        if (openedReplay === null) {
          showVerdict('This replay file is no longer open here', 'Choose or drop the file again.');
          return UndecodableReplay;
        }
      } else if (fragment === null) {
        offerTodaysChallenge();
        return NoReplay;
      } else {
        try {
          openedReplay = await decodeLink(fragment.data);
        } catch (error) {
          showVerdict('This replay link is damaged or incomplete', 'Technical reason: ' + error.message);
          return UndecodableReplay;
        }
      }
      const bytes = openedReplay;
      openedLinkData = fragment ? Promise.resolve(fragment.data)
                                : linkTo(bytes).then((link) => link.split('#replay=')[1]);
      if (fragment && fragment.race) {
        raceModule = await import('./page-race.js');
        race = raceModule.startRace(bytes, program);
        return bytes.length;
      }
      const { showSpeeds } = await import('./page-watching.js');
      showSpeeds(program, canvas, fragment ? fragment.speed : null);
      return bytes.length;
    },
    takeOpenedReplay() {
      const bytes = openedReplay;
      openedReplay = null;
      return bytes;
    },
    // The game just played: its replay, and the same pieces for another game: a challenge's
    // link ("Play my pieces"), and a race against this game as its ghost.
    offerReplay(fileBytes, linkBytes) {
      import('./page-offer.js').then(({ offerReplay }) => offerReplay(startedAt, fileBytes, linkBytes))
        .then((link) => {
          const links = [['Race this game', raceLink(link.split('#replay=')[1])]];
          if (challenge) links.unshift(['Play my pieces', challengeLink(challenge)]);
          offerLinks(links);
        });
      if (board) board.then((offerGame) => offerGame(fileBytes));
    },
  };
}

// The player's game: an instance of the program whose calls in the page are this page's.
const module = {};
module.page = makePage(module);
// The program stopping on a fault is said where the verdict or the note would be, never left as
// "Loading…".
module.onAbort = (reason) => showVerdict(/OOM/.test(String(reason))
  ? 'Vorblex ran out of memory' : 'Vorblex stopped on a fault', String(reason));
exposeTestHooks(module.page);
startProgram(module);
