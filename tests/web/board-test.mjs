// The board's pages in headless Chromium: a game played in the game page a board serves goes to
// the board and is ranked with the native runner's score, its "Watch" verifies it in the page;
// the board's own page submits a dropped or chosen file and says every refusal in plain words;
// the game page served by a plain static server offers nothing and asks no board anything; the
// Today tab shows the day's challenge and ranks a game of it.
// node board-test.mjs BOARD_URL STATIC_URL WORK_DIR VORBLEX_REPLAY RECORD_GAMES
import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { exitWith, findChromium, launchChromium } from './browser.mjs';
import { playAGame } from './scripted-game.mjs';

const [boardUrl, staticUrl, workDir, replayProgram, recordGames] = process.argv.slice(2);
const problems = [];
const PlayerName = 'Zoë 李';

function expect(condition, what) {
  if (!condition) problems.push(what);
}

// The browser notes every refusal the board answers with; those are the answers asked for. A
// board without days of challenges answers the game page's question for today's with 404, and
// the page then offers none.
const Refusal = /^Failed to load resource: the server responded with a status of (400|403|413|422)/;
const NoDays = /^Failed to load resource: the server responded with a status of 404/;

function isAnswerAskedFor(message) {
  return Refusal.test(message.text()) ||
         (NoDays.test(message.text()) && /\/api\/days\//.test(message.location().url));
}

function watchForErrors(page) {
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error' && !isAnswerAskedFor(message)) {
      problems.push(`console error: ${message.text()}`);
    }
  });
}

async function freshPage(context) {
  const page = await context.newPage();
  watchForErrors(page);
  return page;
}

// The score the native runner's playback ends on, from the last line of its trace.
function nativeScore(file) {
  const trace = path.join(workDir, 'trace.jsonl');
  execFileSync(replayProgram, ['--replay', file, '--trace', trace]);
  const lines = fs.readFileSync(trace, 'utf8').trim().split('\n');
  return JSON.parse(lines[lines.length - 1]).score;
}

// The runner's frame of divergence for a tampered file.
function nativeDivergence(file) {
  const run = spawnSync(replayProgram, ['--replay', file], { encoding: 'utf8' });
  const frame = /at frame (\d+)/.exec(run.stderr);
  if (run.status !== 3 || !frame) throw new Error(`the runner gave ${run.status}: ${run.stderr}`);
  return Number(frame[1]);
}

async function statusAfter(page, action) {
  const status = page.locator('#board-status');
  await action();
  await page.waitForFunction(() => {
    const words = document.getElementById('board-status').textContent;
    return words !== '' && !words.endsWith('again…');
  }, null, { timeout: 30000 });
  return status.textContent();
}

async function downloadTheReplay(page) {
  const link = page.locator('[data-action="download-replay"]');
  const [download] = await Promise.all([page.waitForEvent('download'), link.click()]);
  const file = path.join(workDir, 'played.replay');
  await download.saveAs(file);
  return file;
}

// The game page a board serves: a played game is submitted under a new name, which it claims.
async function theGamePageSubmits(context) {
  const page = await freshPage(context);
  const score = await playAGame(page, `${boardUrl}play/`, workDir);
  const offer = page.locator('#board-submit');
  await offer.waitFor({ state: 'visible' });
  const file = await downloadTheReplay(page);
  const native = nativeScore(file);
  console.log(`the game: score ${score} in the page, ${native} in vorblex-replay --replay`);
  expect(score === native, `the page's score ${score} is not the runner's ${native}`);

  await page.getByLabel('Your name').fill(PlayerName);
  const submit = page.getByRole('button', { name: 'Submit to the board' });
  const words = await statusAfter(page, () => submit.click());
  console.log(`submitted: "${words}"`);
  expect(new RegExp(`^On the board: rank \\d+, score ${native}\\. The name ${PlayerName} is yours`).test(words),
         `the game page said "${words}"`);
  const kept = await page.evaluate(() => ({ name: localStorage.getItem('vorblex-board-name'),
                                             claims: localStorage.getItem('vorblex-board-claims') }));
  const claim = JSON.parse(kept.claims ?? '{}')[PlayerName];
  expect(JSON.parse(kept.name) === PlayerName && /^[0-9a-f]{32}$/.test(claim ?? ''),
         `the page keeps ${JSON.stringify(kept)}`);

  expect(await submit.isHidden(), 'the form stays after the game is on the board');
  await page.close();
  return { file, score: native };
}

// The board's page ranks it with the runner's score; "Watch" verifies it in the game page.
async function theBoardRanksAndWatches(context, game) {
  const page = await freshPage(context);
  await page.goto(boardUrl);
  const row = page.locator('#ranking tr').filter({ has: page.locator('td.name', { hasText: PlayerName }) });
  await row.waitFor();
  const shown = Number(await row.locator('td.score').textContent());
  console.log(`on the board: ${PlayerName} with ${shown}`);
  expect(shown === game.score, `the board shows ${shown}, the runner ${game.score}`);
  await row.getByRole('link', { name: /^Watch/ }).click();
  await page.waitForURL(/\/play\/#replay=/);
  // The fastest speed, as a player would choose it.
  await page.waitForFunction(() => !document.getElementById('replay-speeds').hidden);
  await page.keyboard.press('Digit5');
  const note = page.locator('#end-note');
  await note.waitFor({ state: 'visible', timeout: 60000 });
  const verdict = await note.textContent();
  console.log(`Watch: "${verdict}"`);
  expect(verdict === `Replay verified: score ${game.score}`, `Watch says "${verdict}"`);
  await page.close();
}

async function dropFile(page, file) {
  const bytes = [...fs.readFileSync(file)];
  const transfer = await page.evaluateHandle(([name, content]) => {
    const data = new DataTransfer();
    data.items.add(new File([new Uint8Array(content)], name, { type: 'text/plain' }));
    return data;
  }, [path.basename(file), bytes]);
  await page.dispatchEvent('header', 'drop', { dataTransfer: transfer });
}

// The board's page in a browser that holds no claim: each row a file, how it is given, the
// name, and what the page must say. Two games recorded as vorblex-record records them, by the
// bot, so that the score compared is not 0.
async function theBoardPageSubmitsFiles(context, game) {
  execFileSync(recordGames, [workDir, '2', '1800', '7']);
  const [recorded, another] = ['game-0.replay', 'game-1.replay'].map((name) => path.join(workDir, name));
  const score = nativeScore(recorded);
  const tampered = path.join(workDir, 'tampered.replay');
  const text = fs.readFileSync(game.file, 'utf8');
  const keyLine = /^(\d+) (Left|Right)$/m.exec(text);
  fs.writeFileSync(tampered, text.replace(keyLine[0], `${keyLine[1]} ${keyLine[2] === 'Left' ? 'Right' : 'Left'}`));
  const diverged = nativeDivergence(tampered);
  const cases = [
    { what: 'no file', give: null, name: 'Nobody', says: /^Choose a replay file first/ },
    { what: `a recorded game (score ${score}), dropped`, give: 'drop', file: recorded, name: 'Desk',
      says: new RegExp(`^On the board: rank \\d+, score ${score}\\. The name Desk is yours in this browser\\.$`) },
    { what: 'the same game, chosen', give: 'choose', file: recorded, name: 'Desk',
      says: new RegExp(`^This game was already on the board, under the name Desk: rank \\d+, score ${score}\\.$`) },
    { what: 'one key line changed', give: 'choose', file: tampered, name: 'Tamper',
      says: new RegExp(`^The board refused this game: .*at frame ${diverged}\\b`) },
    { what: 'a name holding markup', give: 'choose', file: another, name: '<script>x</script>',
      says: /^The board refused the name: a name holds only letters, digits/ },
    { what: 'a name claimed in another browser', give: 'choose', file: another, name: PlayerName,
      says: /^This name belongs to another player\. Choose another name\.$/ },
  ];
  const page = await freshPage(context);
  await page.goto(boardUrl);
  for (const row of cases) {
    await page.getByLabel('Your name').fill(row.name);
    if (row.give === 'drop') await dropFile(page, row.file);
    if (row.give === 'choose') await page.getByLabel('Replay file').setInputFiles(row.file);
    const words = await statusAfter(page, () => page.getByRole('button', { name: 'Submit to the board' }).click());
    console.log(`${row.what}: "${words}"`);
    expect(row.says.test(words), `${row.what}: the board's page said "${words}"`);
  }
  // The new game is marked in the ranking, its name as text.
  const marked = page.locator('#ranking tr.new td.name');
  await marked.waitFor();
  expect(await marked.textContent() === 'Desk', `the marked row is ${await marked.textContent()}`);
  expect(await page.locator('#ranking script, #ranking b').count() === 0, 'a name became markup');
  await page.close();
  return another;
}

// The browser that claimed the name keeps it, and its claim lets a later game in under it.
async function theClaimKeepsTheName(context, file) {
  const page = await freshPage(context);
  await page.goto(boardUrl);
  const name = await page.getByLabel('Your name').inputValue();
  expect(name === PlayerName, `the board's page offers the name "${name}"`);
  await page.getByLabel('Replay file').setInputFiles(file);
  const words = await statusAfter(page, () => page.getByRole('button', { name: 'Submit to the board' }).click());
  console.log(`another game under the claimed name: "${words}"`);
  expect(/^On the board: rank \d+, score \d+\.$/.test(words), `with its claim, the name's owner got "${words}"`);
  await page.close();
}

// Served by a plain static server, the page offers no submitting and asks nothing of a board.
async function aPlainServerAsksNothing(context) {
  const page = await freshPage(context);
  const asked = [];
  page.on('request', (request) => asked.push(new URL(request.url()).pathname));
  await page.goto(staticUrl);
  await page.waitForFunction(() => (window.vorblexTestHooks?.presentTimes ?? []).length > 0);
  await page.locator('#vorblex').focus();
  // Escape on the title leaves the game: its replay is offered as after any game.
  await page.keyboard.press('Escape');
  await page.locator('#replay-offer').waitFor({ state: 'visible' });
  await page.waitForTimeout(500);
  const buttons = await page.getByRole('button', { name: 'Submit to the board' }).count();
  console.log(`a plain server: ${buttons} submit buttons; asked for ${[...new Set(asked)].join(' ')}`);
  expect(buttons === 0 && await page.locator('#board-submit').isHidden(), 'the plain server\'s page offers submitting');
  const board = asked.filter((where) => where.includes('/api') || where.includes('board'));
  expect(board.length === 0, `the plain server's page asked for ${board.join(', ')}`);
  await page.close();
}

// The Today tab shows the day's seed, key and commitment as the board serves them; a challenge
// game of the day's seed submitted from the board's page counts for the day, and the day's
// ranking holds it alone (no other game of this run played the day's pieces).
async function theTodayTabRanksTheDay(context) {
  const day = await (await fetch(`${boardUrl}api/days/today`)).json();
  const folder = path.join(workDir, 'challenge');
  execFileSync(recordGames, [folder, '1', '600', '1', day.seed]);
  const file = path.join(folder, 'game-0.replay');
  const score = nativeScore(file);
  const page = await freshPage(context);
  await page.goto(`${boardUrl}#today`);
  const note = page.locator('#day-note');
  await note.filter({ hasText: day.seed }).waitFor();
  const words = await note.textContent();
  console.log(`the Today tab: "${words}"`);
  expect(words.includes(day.key) && words.includes(day.commitment), `the day's note says "${words}"`);
  const play = await page.locator('#day-note a').getAttribute('href');
  expect(play === `play/#challenge=${day.seed}`, `the day's link is ${play}`);
  await page.getByLabel('Your name').fill('Daily');
  await page.getByLabel('Replay file').setInputFiles(file);
  const said = await statusAfter(page, () => page.getByRole('button', { name: 'Submit to the board' }).click());
  console.log(`a game of the day's challenge: "${said}"`);
  const counted = new RegExp(`^On the board: rank \\d+, score ${score}\\. It counts for the challenge of ${day.day}: rank 1 of the day\\.`);
  expect(counted.test(said), `a game of the day's challenge: the page said "${said}"`);
  await page.locator('#ranking tr.new').waitFor();
  const names = await page.locator('#ranking td.name').allTextContents();
  expect(names.join() === 'Daily', `today's ranking holds ${names.join(', ')}`);
  await page.getByRole('tab', { name: 'All time' }).click();
  await note.waitFor({ state: 'hidden' });
  await page.close();
}

async function main() {
  const executable = findChromium();
  if (!executable) {
    console.log('skipped: Chromium is not installed');
    return 77;
  }
  const browser = await launchChromium(executable);
  try {
    const player = await browser.newContext({ acceptDownloads: true, viewport: { width: 900, height: 800 } });
    console.log('-- the game page served by the board');
    const game = await theGamePageSubmits(player);
    console.log('-- the board ranks it, and Watch verifies it');
    await theBoardRanksAndWatches(player, game);
    console.log('-- the board\'s page, from a browser without claims');
    const another = await theBoardPageSubmitsFiles(await browser.newContext(), game);
    console.log('-- the claim kept in the browser');
    await theClaimKeepsTheName(player, another);
    console.log('-- the game page served by a plain static server');
    await aPlainServerAsksNothing(await browser.newContext());
    console.log('-- the day\'s challenge in the Today tab');
    await theTodayTabRanksTheDay(await browser.newContext());
  } finally {
    await browser.close();
  }
  if (problems.length > 0) throw new Error(`the board's pages:\n  ${problems.join('\n  ')}`);
  return 0;
}

exitWith(main);
