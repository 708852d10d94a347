// Races and challenges in the page, against the native runner: a race against the ghost of a
// committed replay, played by scripted keys while the ghost plays to its verdict, deals the
// player the ghost's pieces (the race's replay's draws begin with the ghost's, or it is a
// challenge game of the ghost's seed) and verifies natively; a ghost that diverges stops at
// the runner's frame; a challenge link plays its seed and a damaged one plays nothing; a board's
// "Today's challenge" (its answer stubbed) plays the day's seed; a watched replay offers to race
// it; and the race is laid out on a desk, a phone upright and sideways, and a tablet sideways.
// node race-test.mjs PAGE_DIR WORK_DIR VORBLEX_REPLAY
// The challenge games the page recorded are left in WORK_DIR as challenge-*.replay.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { exitWith, runChromiumChecks, servePage } from './browser.mjs';
import { playAGame } from './scripted-game.mjs';

const [pageDir, workDir, replayProgram] = process.argv.slice(2);
const sourceDir = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
const ShortGame = path.join(sourceDir, 'tests/replays/short-game.replay');
const ChallengeGame = path.join(sourceDir, 'tests/replays/challenge-game.replay');
const problems = [];

function expect(what, ok, detail = '') {
  console.log(`${ok ? 'ok' : 'WRONG'}: ${what}${detail ? ` (${detail})` : ''}`);
  if (!ok) problems.push(detail ? `${what}: ${detail}` : what);
}

function linkData(bytes) {
  return zlib.deflateRawSync(bytes).toString('base64url');
}

// A 404 the test asks for: a board without days answering the page's question for today's.
const NoDays = /^Failed to load resource: the server responded with a status of 404/;

// The service worker is kept out where the test answers for the board: a page it controls asks
// the worker, which the test cannot answer for.
async function freshPage(browser, options = {}) {
  const page = await browser.newPage({ viewport: { width: 1400, height: 900 }, ...options });
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() !== 'error') return;
    if (NoDays.test(message.text()) && /\/api\/days\//.test(message.location().url)) return;
    problems.push(`console error: ${message.text()}`);
  });
  return page;
}

// The native runner on a replay file: its exit status, stderr, and the score of its last frame.
function native(file) {
  const trace = path.join(workDir, 'native.trace');
  const run = spawnSync(replayProgram, ['--replay', file, '--trace', trace], { encoding: 'utf8' });
  const lines = fs.existsSync(trace) ? fs.readFileSync(trace, 'utf8').trim().split('\n') : [];
  const score = lines.length > 0 ? JSON.parse(lines[lines.length - 1]).score : null;
  return { status: run.status, stderr: run.stderr, score };
}

function drawsOf(text) {
  return text.split('\n').filter((line) => line.startsWith('random '))
    .flatMap((line) => line.split(' ').slice(1).map(Number));
}

function challengeOf(text) {
  const line = /^challenge ([0-9a-f]{16})$/m.exec(text);
  return line ? line[1] : null;
}

async function textOf(page, id) {
  return page.evaluate((which) => document.getElementById(which).textContent, id);
}

async function waitForText(page, id, pattern, seconds) {
  await page.waitForFunction(([which, source]) =>
    new RegExp(source).test(document.getElementById(which).textContent), [id, pattern.source],
  { timeout: seconds * 1000 });
  return textOf(page, id);
}

async function downloadReplay(page, name) {
  const link = page.locator('[data-action="download-replay"]');
  await link.waitFor({ state: 'visible' });
  const [download] = await Promise.all([page.waitForEvent('download'), link.click()]);
  const file = path.join(workDir, name);
  await download.saveAs(file);
  return file;
}

// A race against the ghost of `ghostFile` played to both games' ends. Returns the race's replay.
async function raceToTheEnd(browser, site, ghostFile, name) {
  const ghostText = fs.readFileSync(ghostFile, 'utf8');
  const ghostNative = native(ghostFile);
  const page = await freshPage(browser);
  try {
    const address = `${site.url}#race=${linkData(Buffer.from(ghostText))}`;
    const score = await playAGame(page, address, workDir);
    const ghostNote = await waitForText(page, 'race-note', /ghost's game is over|diverged|stopped/, 90);
    expect(`${name}: the ghost plays to the runner's verdict`,
           ghostNote === `The ghost's game is over: score ${ghostNative.score}, verified.`, ghostNote);
    const scores = await textOf(page, 'race-scores');
    const difference = score - ghostNative.score;
    const sign = difference > 0 ? '+' : '';
    expect(`${name}: both scores and their difference are shown`,
           scores === `You ${score} · Ghost ${ghostNative.score} (${sign}${difference})`, scores);
    const result = await textOf(page, 'race-result');
    const outcome = difference === 0 ? 'a tie' : (difference > 0 ? `you win by ${difference}` : `the ghost wins by ${-difference}`);
    expect(`${name}: the end note says how the race ended`, result === `The ghost scored ${ghostNative.score}: ${outcome}.`, result);
    const said = await page.evaluate(() => document.querySelector('[role="status"]').textContent);
    expect(`${name}: a screen reader hears how the race ended`, said.endsWith(result), said);
    const again = await page.locator('#race-again').isVisible();
    expect(`${name}: "Race again" is offered`, again);
    const file = await downloadReplay(page, `${name}.replay`);
    const raced = native(file);
    expect(`${name}: the race's replay verifies in vorblex-replay --replay`,
           raced.status === 0 && raced.score === score, `status ${raced.status}, score ${raced.score}: ${raced.stderr.trim()}`);
    const note = await textOf(page, 'race-chance');
    return { file, text: fs.readFileSync(file, 'utf8'), ghostText, note };
  } finally {
    await page.close();
  }
}

async function racesDealTheGhostsPieces(browser, site) {
  const plain = await raceToTheEnd(browser, site, ShortGame, 'race-plain');
  const ghostDraws = drawsOf(plain.ghostText);
  const ownDraws = drawsOf(plain.text);
  const shared = Math.min(ghostDraws.length, ownDraws.length);
  expect('a race against a ghost without a seed: its draws begin with the ghost\'s',
         shared > 2 && ownDraws.slice(0, shared).join(' ') === ghostDraws.slice(0, shared).join(' '),
         `${ownDraws.length} draws, the ghost's ${ghostDraws.length}`);
  if (ownDraws.length > ghostDraws.length) {
    expect('the ghost\'s pieces running out is said', /pieces have run out/.test(plain.note), plain.note);
  }

  const seeded = await raceToTheEnd(browser, site, ChallengeGame, 'challenge-race');
  expect('a race against a challenge game is a challenge game of its seed, without random lines',
         challengeOf(seeded.text) === challengeOf(seeded.ghostText) && drawsOf(seeded.text).length === 0 &&
         !/^random /m.test(seeded.text), `challenge ${challengeOf(seeded.text)}`);
}

async function aDivergingGhostStops(browser, site) {
  const changed = fs.readFileSync(ShortGame, 'utf8').replace(/^135 Left$/m, '135 Right');
  const file = path.join(workDir, 'key-changed.replay');
  fs.writeFileSync(file, changed);
  const expected = /at frame (\d+)/.exec(native(file).stderr);
  const page = await freshPage(browser);
  try {
    await page.goto(`${site.url}#race=${linkData(Buffer.from(changed))}`);
    await page.waitForFunction(() => (window.vorblexTestHooks?.presentTimes ?? []).length > 0);
    await page.locator('#vorblex').focus();
    await page.keyboard.press('Enter');
    const note = await waitForText(page, 'race-note', /diverged|over|stopped/, 60);
    expect('a diverging ghost stops at the runner\'s frame and says so',
           expected && note === `The ghost diverged from its replay at frame ${expected[1]}: it stops here.`, note);
    await page.keyboard.press('Escape');
    await page.locator('#end-note').waitFor({ state: 'visible' });
  } finally {
    await page.close();
  }
}

async function challengeLinks(browser, site) {
  const page = await freshPage(browser);
  try {
    await page.goto(`${site.url}#challenge=12345`);
    const note = await waitForText(page, 'end-note', /./, 30);
    const frames = await page.evaluate(() => window.vorblexTestHooks.presentTimes.length);
    expect('a damaged challenge link says so and plays nothing',
           note === 'This challenge link is damaged' && frames === 0, `"${note}", ${frames} frames`);
  } finally {
    await page.close();
  }
}

// The board's submit module and its days, stubbed: the page served with the board's mark.
async function servedByABoard(page, site, answer) {
  const asked = [];
  await page.route('**/board-submit.js', (route) => route.fulfill({
    contentType: 'text/javascript',
    body: 'export function offerGameSubmission(container) {' +
          ' return (bytes) => { window.offeredToTheBoard = bytes.length; }; }',
  }));
  await page.route('**/api/days/*', (route) => {
    asked.push(new URL(route.request().url()).pathname);
    return answer === null ? route.fulfill({ status: 404, body: '{}' })
                           : route.fulfill({ contentType: 'application/json', body: JSON.stringify(answer) });
  });
  return asked;
}

async function todaysChallenge(browser, site) {
  const day = new Date().toISOString().slice(0, 10);
  const seed = '0123456789abcdef';
  const answer = { day, commitment: 'c'.repeat(64), key: 'k'.repeat(64), seed };
  const boardSite = await servePage(pageDir, {
    'index.html': fs.readFileSync(path.join(pageDir, 'index.html'), 'utf8')
      .replace('<head>', '<head>\n<meta name="vorblex-board" content="../board-submit.js">'),
  });
  try {
    for (const [what, served] of [['a board without days', null], ['a board with days', answer]]) {
      const page = await freshPage(browser, { serviceWorkers: 'block' });
      try {
        const asked = await servedByABoard(page, boardSite, served);
        await page.goto(boardSite.url);
        await page.waitForFunction(() => (window.vorblexTestHooks?.presentTimes ?? []).length > 0);
        await page.waitForTimeout(500);
        const shown = await page.locator('#today').isVisible();
        expect(`${what}: the page asks for today's in UTC and ${served ? 'shows' : 'hides'} the button`,
               shown === (served !== null) && asked.join() === `/games/api/days/${day}`, `asked ${asked.join()}`);
        if (!served) continue;
        await Promise.all([page.waitForEvent('load'), page.locator('#today').click()]);
        expect('Today\'s challenge opens the day\'s seed', page.url().endsWith(`#challenge=${seed}&day=${day}`), page.url());
        await page.waitForFunction(() => (window.vorblexTestHooks?.presentTimes ?? []).length > 0);
        await page.locator('#vorblex').focus();
        await page.keyboard.press('Enter');
        for (const key of ['ArrowLeft', 'ArrowUp', 'KeyX', 'ArrowUp', 'ArrowRight', 'ArrowUp']) {
          await page.keyboard.press(key);
          await page.waitForTimeout(150);
        }
        await page.keyboard.press('Escape');
        const note = await waitForText(page, 'end-note', /./, 30);
        expect('the day\'s game ends saying whose it is', note === `Today's challenge (${day}): Quit`, note);
        const file = await downloadReplay(page, 'challenge-today.replay');
        const text = fs.readFileSync(file, 'utf8');
        expect('the day\'s game is recorded as a challenge game of its seed, without random lines',
               challengeOf(text) === seed && !/^random /m.test(text));
        const links = await page.locator('#end-links a').evaluateAll((anchors) => anchors.map((a) => [a.textContent, a.href]));
        expect('the end offers "Play my pieces" with the challenge\'s link',
               links.some(([text, href]) => text === 'Play my pieces' && href.endsWith(`#challenge=${seed}`)), JSON.stringify(links));
        const offered = await page.evaluate(() => window.offeredToTheBoard ?? 0);
        expect('the day\'s game is offered to the board', offered === text.length, `${offered} bytes`);
        const verified = native(file);
        expect('the day\'s game verifies in vorblex-replay --replay', verified.status === 0, verified.stderr.trim());
      } finally {
        await page.close();
      }
    }
  } finally {
    await boardSite.close();
  }
}

async function watchedReplaysOfferARace(browser, site) {
  const data = linkData(fs.readFileSync(ShortGame));
  const page = await freshPage(browser);
  try {
    await page.goto(`${site.url}#replay=${data}&speed=max`);
    await waitForText(page, 'end-note', /^Replay verified/, 60);
    const race = await page.locator('#end-links a').evaluateAll((anchors) => anchors.map((a) => [a.textContent, a.href]));
    expect('a watched replay\'s end offers "Race this game"',
           race.length === 1 && race[0][0] === 'Race this game' && race[0][1] === `${site.url}#race=${data}`,
           JSON.stringify(race));
  } finally {
    await page.close();
  }
}

// Where the two canvases stand: on a desk side by side at one whole multiple; on a phone
// upright the ghost small above the game; sideways (a phone, a tablet) beside it. All inside the
// viewport.
async function raceLayouts(browser, site) {
  const address = `${site.url}#race=${linkData(fs.readFileSync(ShortGame))}`;
  const layouts = [
    ['a desk of 1920 x 1080', { viewport: { width: 1920, height: 1080 } }],
    ['a phone upright', { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true, deviceScaleFactor: 3 }],
    ['a phone sideways', { viewport: { width: 844, height: 390 }, isMobile: true, hasTouch: true, deviceScaleFactor: 3 }],
    ['a tablet sideways', { viewport: { width: 1024, height: 768 }, isMobile: true, hasTouch: true, deviceScaleFactor: 2 }],
  ];
  for (const [what, options] of layouts) {
    const page = await freshPage(browser, options);
    try {
      await page.goto(address);
      await page.waitForFunction(() => (window.vorblexTestHooks?.presentTimes ?? []).length > 0);
      await page.waitForTimeout(500);
      const [own, ghost, view] = await page.evaluate(() => [
        document.getElementById('vorblex').getBoundingClientRect().toJSON(),
        document.getElementById('ghost-canvas').getBoundingClientRect().toJSON(),
        [innerWidth, innerHeight, devicePixelRatio]]);
      const inView = [own, ghost].every((box) => box.left >= 0 && box.top >= 0 &&
                                         box.right <= view[0] + 0.5 && box.bottom <= view[1] + 0.5);
      let placed;
      if (what.startsWith('a desk')) {
        const multiple = own.width * view[2] / 640;
        placed = ghost.left >= own.right && ghost.width === own.width && Number.isInteger(multiple);
      } else if (what.endsWith('upright')) {
        placed = ghost.bottom <= own.top && ghost.width < own.width;
      } else {
        placed = ghost.left >= own.right && ghost.width < own.width;
      }
      const sizes = `yours ${own.width} x ${own.height} at ${own.left},${own.top}; ` +
                    `the ghost ${ghost.width} x ${ghost.height} at ${ghost.left},${ghost.top}`;
      expect(`${what}: the race is laid out in view`, inView && placed, sizes);
    } finally {
      await page.close();
    }
  }
}

exitWith(() => runChromiumChecks({
  pageDir,
  title: 'races and challenges',
  problems,
  checks: [
    ['races against the committed replays', racesDealTheGhostsPieces],
    ['a diverging ghost', aDivergingGhostStops],
    ['challenge links', challengeLinks],
    ['today\'s challenge from a board', todaysChallenge],
    ['a watched replay offers a race', watchedReplaysOfferARace],
    ['the race on every screen', raceLayouts],
  ],
}));
