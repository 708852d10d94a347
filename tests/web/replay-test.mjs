// Replays across platforms: the page's own game verified by the native runner and, through its
// link, by a fresh page ending on the runner's last frame; the desktop's replays opened in the
// page as links giving the runner's verdicts.
// node replay-test.mjs PAGE_DIR WORK_DIR VORBLEX_REPLAY CASES CHOSEN_CASES
// CASES holds one line per replay file: its path, a tab, and the verdict the page must give;
// CHOSEN_CASES the same for files chosen on the page rather than opened as links.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { exitWith, runChromiumChecks } from './browser.mjs';
import { canvasPixels, differences, WholeCanvas } from './canvas-checks.mjs';
import { readPng } from './png.mjs';

const [pageDir, workDir, replayProgram, casesFile, chosenCasesFile] = process.argv.slice(2);
const problems = [];

function linkFor(site, bytes) {
  return site.url + '#replay=' + zlib.deflateRawSync(bytes).toString('base64url');
}

async function freshPage(browser) {
  const page = await browser.newPage({ viewport: { width: 900, height: 700 } });
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
  });
  return page;
}

async function noteOf(page, seconds) {
  const note = page.locator('#end-note');
  await note.waitFor({ state: 'visible', timeout: seconds * 1000 });
  return note.textContent();
}

// Opens an address in a page of its own and waits for the verdict under the canvas;
// afterwards(page) may read the page before it closes.
async function verdictOf(browser, address, seconds = 60, whileWatching = async () => {},
                         afterwards = async () => {}) {
  const page = await freshPage(browser);
  try {
    await page.addInitScript(listenToTheStatusRegion);
    await page.goto(address);
    await whileWatching(page);
    const verdict = await noteOf(page, seconds);
    await afterwards(page);
    return verdict;
  } finally {
    await page.close();
  }
}

// Keeps everything the status region says, in order, as window.saidAloud: each change replaces
// its text, even several within one task.
function listenToTheStatusRegion() {
  window.saidAloud = [];
  new MutationObserver((records) => {
    for (const record of records) {
      if (record.target.id !== 'announce') continue;
      for (const node of record.addedNodes) window.saidAloud.push(node.textContent);
    }
  }).observe(document, { subtree: true, childList: true });
}

function readCases(file) {
  return fs.readFileSync(file, 'utf8').split('\n').filter((line) => line !== '')
    .map((line) => line.split('\t'));
}

function sameVerdict(verdict, expected) {
  return expected === 'Replay verified: score' ? /^Replay verified: score \d+$/.test(verdict)
                                               : verdict === expected;
}

// At once the page draws only the frames it shows (about one every 50 ms) and the last; at 4x
// it draws every frame. The committed games and one that diverges give the same verdict both
// ways, as the runner, which draws nothing, does.
const BothWays = /^(short-game|challenge-game|key-changed)\.replay$/;

async function desktopReplaysGiveTheRunnersVerdicts(browser, site) {
  for (const [file, expected] of readCases(casesFile)) {
    const link = linkFor(site, fs.readFileSync(file));
    const verdict = await verdictOf(browser, link + '&speed=max', 120);
    const same = sameVerdict(verdict, expected);
    console.log(`${path.basename(file)}: "${verdict}"${same ? '' : ` (the runner: "${expected}")`}`);
    if (!same) problems.push(`${path.basename(file)}: the page says "${verdict}", expected "${expected}"`);
    if (!BothWays.test(path.basename(file))) continue;
    const drawn = await verdictOf(browser, link + '&speed=4', 60);
    console.log(`${path.basename(file)} at 4x, every frame drawn: "${drawn}"`);
    if (drawn !== verdict) problems.push(`${path.basename(file)}: at 4x "${drawn}", at once "${verdict}"`);
  }
}

// A file chosen on the page is watched from the page's own memory, whatever its length.
async function chosenFilesGiveTheRunnersVerdicts(browser, site) {
  for (const [file, expected] of readCases(chosenCasesFile)) {
    const verdict = await verdictOf(browser, site.url, 120, async (page) => {
      await page.waitForFunction(() => (window.vorblexTestHooks?.presentTimes ?? []).length > 0);
      await Promise.all([page.waitForEvent('load'), page.setInputFiles('#replay-file', file)]);
    });
    const same = sameVerdict(verdict, expected);
    console.log(`${path.basename(file)} chosen: "${verdict}"${same ? '' : ` (the runner: "${expected}")`}`);
    if (!same) problems.push(`${path.basename(file)} chosen: the page says "${verdict}", expected "${expected}"`);
  }
}

async function anUnknownSpeedIsSaid(browser, site) {
  const link = linkFor(site, fs.readFileSync(readCases(casesFile)[0][0])) + '&speed=7';
  const page = await freshPage(browser);
  try {
    await page.goto(link);
    await page.locator('#replay-speeds').waitFor({ state: 'visible' });
    const said = await page.evaluate(() => ({
      note: document.getElementById('speed-note').textContent,
      pressed: document.querySelector('#replay-speeds [aria-pressed="true"]')?.dataset.speed,
    }));
    console.log(`&speed=7: "${said.note}", the pressed speed ${said.pressed}`);
    if (!said.note.includes('Unknown speed "7": playing at 1×') || said.pressed !== '1') {
      problems.push(`&speed=7 says "${said.note}" and plays at ${said.pressed}`);
    }
  } finally {
    await page.close();
  }
}

// A damaged link is said in plain words, with the technical reason on a line of its own.
async function undecodableLinksAreSaid(browser, site) {
  const cutShort = zlib.deflateRawSync('0 Enter\n'.repeat(500)).subarray(0, 8).toString('base64url');
  for (const data of ['not*base64', 'AAAA', cutShort, '']) {
    const page = await freshPage(browser);
    try {
      await page.goto(`${site.url}#replay=${data}`);
      const verdict = await noteOf(page, 60);
      const detail = await page.locator('#replay-detail').textContent();
      console.log(`#replay=${data}: "${verdict}" / "${detail}"`);
      if (verdict !== 'This replay link is damaged or incomplete' ||
          !/^Technical reason: it (is not|holds)/.test(detail)) {
        problems.push(`an undecodable link says "${verdict}" / "${detail}"`);
      }
    } finally {
      await page.close();
    }
  }
}

// Plays a game in the page by scripted keys until it is over; the score it ends with.
async function playAGame(page, site) {
  await page.goto(site.url);
  await page.waitForFunction(() => (vorblexTestHooks.presentTimes ?? []).length > 0);
  await page.keyboard.press('ShiftLeft');
  await page.keyboard.press('Enter');
  // Mostly hard drops, so the well fills within seconds, with every other kind of key between.
  const keys = ['ArrowLeft', 'ArrowUp', 'KeyZ', 'ArrowUp', 'ArrowRight', 'ArrowUp', 'KeyC',
                'ArrowUp', 'KeyX', 'ArrowDown', 'ArrowUp'];
  const note = page.locator('#end-note');
  for (let i = 0; !(await note.isVisible()); ++i) {
    if (i > 600) {
      fs.writeFileSync(path.resolve('web-capture-replay-game.png'),
                       await page.locator('#vorblex').screenshot());
      throw new Error('the scripted game did not end; its last frame is web-capture-replay-game.png');
    }
    await page.keyboard.down(keys[i % keys.length]);
    await page.waitForTimeout(30);
    await page.keyboard.up(keys[i % keys.length]);
    await page.waitForTimeout(60);
  }
  const ending = await note.textContent();
  const score = /^Game over: score (\d+)$/.exec(ending);
  if (!score) throw new Error(`the game ended with "${ending}"`);
  return Number(score[1]);
}

async function downloadTheReplay(page) {
  const link = page.locator('[data-action="download-replay"]');
  await link.waitFor({ state: 'visible' });
  const [download] = await Promise.all([page.waitForEvent('download'), link.click()]);
  const name = download.suggestedFilename();
  if (!/^vorblex-\d{4}-\d\d-\d\d-\d{4}\.replay$/.test(name)) {
    problems.push(`the download is named ${name}`);
  }
  const file = path.join(workDir, 'page-game.replay');
  await download.saveAs(file);
  return file;
}

async function theLinkOf(page, site) {
  const link = page.locator('[data-action="replay-link"]');
  await page.waitForFunction((prefix) =>
    document.querySelector('[data-action="replay-link"]').href.startsWith(prefix),
  `${site.url}#replay=`);
  return link.getAttribute('href');
}

// The runner's picture of the replay's last presented frame, the pass before its end.
function runnersLastFrame(file) {
  const end = /^end (\d+) /m.exec(fs.readFileSync(file, 'utf8'));
  const shot = path.join(workDir, 'last-frame.png');
  execFileSync(replayProgram, ['--replay', file, '--shot', `${Number(end[1]) - 1}:${shot}`]);
  return readPng(shot);
}

async function thePagesGameVerifiesEverywhere(browser, site) {
  const page = await freshPage(browser);
  const score = await playAGame(page, site);
  const file = await downloadTheReplay(page);
  const link = await theLinkOf(page, site);
  await page.close();
  const text = fs.readFileSync(file, 'utf8');
  const seconds = Number(/^end (\d+) /m.exec(text)[1]) / 60;
  console.log(`the page's game: ${seconds.toFixed(1)} s, score ${score}, ${text.length} bytes, ` +
              `a link of ${link.length} characters`);

  execFileSync(replayProgram, ['--replay', file], { stdio: 'inherit' });
  console.log('vorblex-replay --replay verifies the downloaded file');

  const expected = `Replay verified: score ${score}`;
  const watcher = await freshPage(browser);
  const started = Date.now();
  await watcher.goto(link + '&speed=max');
  const verdict = await noteOf(watcher, 60);
  console.log(`its link at once: "${verdict}" in ${((Date.now() - started) / 1000).toFixed(1)} s`);
  if (verdict !== expected) problems.push(`the link at once says "${verdict}", not "${expected}"`);
  const said = await watcher.evaluate(() => document.querySelector('[role="status"]').textContent);
  console.log(`the status region says "${said}"`);
  if (said !== expected) problems.push(`the status region says "${said}", not "${expected}"`);
  const result = differences(await canvasPixels(watcher), runnersLastFrame(file), WholeCanvas);
  console.log(`its last frame against vorblex-replay --shot: ${result}`);
  if (!result.startsWith('identical')) problems.push(`the watched last frame: ${result}`);
  await watcher.close();

  // The game's keys do nothing to a replay being watched; the speed keys change its pace.
  const pressKeys = async (watching) => {
    for (const key of ['Digit1', 'ArrowLeft', 'Enter', 'Digit4', 'KeyZ', 'ArrowUp']) {
      await watching.keyboard.press(key);
      await watching.waitForTimeout(150);
    }
  };
  // A screen reader hears the screens of the watched game as they come, then the verdict.
  let heard = [];
  const atFour = await verdictOf(browser, link + '&speed=4', 60, pressKeys, async (watching) => {
    heard = await watching.evaluate(() => window.saidAloud);
  });
  console.log(`its link at 4x, with the game's keys pressed: "${atFour}"; said aloud: ${JSON.stringify(heard)}`);
  if (atFour !== expected) problems.push(`the link at 4x says "${atFour}"`);
  const toSay = ['Title screen', 'Playing', expected];
  if (JSON.stringify(heard) !== JSON.stringify(toSay)) {
    problems.push(`watching at 4x, the status region said ${JSON.stringify(heard)}, not ${JSON.stringify(toSay)}`);
  }

  const stopped = await verdictOf(browser, link, 60, async (watching) => {
    await watching.waitForTimeout(1000);
    await watching.keyboard.press('Escape');
  });
  console.log(`its link stopped by Escape: "${stopped}"`);
  if (!/^Stopped at frame \d+: (verified up to frame \d+|no check was reached)$/.test(stopped)) problems.push(`Escape while watching: "${stopped}"`);
}

exitWith(() => runChromiumChecks({
  pageDir,
  title: 'replays in the page',
  problems,
  checks: [
    ['the page\'s own game', thePagesGameVerifiesEverywhere],
    ['the desktop\'s replays as links', desktopReplaysGiveTheRunnersVerdicts],
    ['files chosen on the page', chosenFilesGiveTheRunnersVerdicts],
    ['links that cannot be decoded', undecodableLinksAreSaid],
    ['an unknown speed', anUnknownSpeedIsSaid],
  ],
}));
