// The page in a second browser engine: Firefox ESR, driven through WebDriver BiDi by
// puppeteer-core. It loads with a clean console, shows the runner's title and option screens
// outside the FPS readout, starts a game and quits it, and verifies a replay link.
// node firefox-test.mjs PAGE_DIR REFERENCE_DIR REPLAY_FILE EXPECTED_VERDICT
//
// Firefox carries out each BiDi key action the moment it arrives, so a key's keydown and keyup
// sent one after the other reach the canvas in the same millisecond, between two frames of the
// game. The game reads the keyboard once a frame: without the kit's latch, which shows a press
// shorter than a frame to the next frame once, such a key reaches the canvas but never the game.
// The taps below are exactly such presses, so they test the latch too.
import fs from 'node:fs';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';
import { exitWith, servePage } from './browser.mjs';
import {
  PlayScreenFixedAreas, expectCanvasShows, framesShown, tap, useReferences, waitFor,
} from './canvas-checks.mjs';

const [pageDir, referenceDir, replayFile, expectedVerdict] = process.argv.slice(2);
useReferences(referenceDir);
const Firefox = process.env.FIREFOX || '/usr/bin/firefox-esr';
const problems = [];

// The checks shared with the Chromium tests wait with page.waitForTimeout, which puppeteer
// leaves out.
async function openPage(browser, address) {
  const page = await browser.newPage();
  page.waitForTimeout = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
  });
  await page.setViewport({ width: 900, height: 700 });
  await page.goto(address);
  return page;
}

const saidAloud = (page) => page.evaluate(() => document.querySelector('[role="status"]').textContent);

async function endNote(page) {
  await waitFor('the note under the last frame', () => page.evaluate(() =>
    !document.getElementById('end').hidden && document.getElementById('end-note').textContent), page, 60);
  return page.evaluate(() => document.getElementById('end-note').textContent);
}

async function playAndQuit(browser, site) {
  const page = await openPage(browser, site.url);
  await waitFor('a first frame', () => framesShown(page), page);
  await expectCanvasShows(page, 'title');
  await tap(page, 'ArrowDown');
  await tap(page, 'Enter');
  await expectCanvasShows(page, 'option');
  for (const key of ['ArrowDown', 'ArrowDown', 'ArrowDown', 'Enter', 'ArrowUp', 'Enter']) {
    await tap(page, key);
  }
  await expectCanvasShows(page, 'play', PlayScreenFixedAreas);
  if ((await saidAloud(page)) !== 'Playing') problems.push(`in play the status region says "${await saidAloud(page)}"`);
  await tap(page, 'Escape');
  const note = await endNote(page);
  console.log(`Escape in play: "${note}"`);
  if (note !== 'Quit') problems.push(`Escape in play ended with "${note}"`);
  await page.close();
}

async function watchALink(browser, site) {
  const link = site.url + '#replay=' + zlib.deflateRawSync(fs.readFileSync(replayFile)).toString('base64url');
  const page = await openPage(browser, link + '&speed=max');
  const verdict = await endNote(page);
  const same = expectedVerdict === 'Replay verified: score' ? /^Replay verified: score \d+$/.test(verdict)
                                                          : verdict === expectedVerdict;
  console.log(`the replay link at once: "${verdict}"`);
  if (!same) problems.push(`the replay link says "${verdict}", the runner "${expectedVerdict}"`);
  if ((await saidAloud(page)) !== verdict) problems.push(`the status region says "${await saidAloud(page)}"`);
  await page.close();
}

async function main() {
  if (!fs.existsSync(Firefox)) {
    console.log(`skipped: ${Firefox} is not installed`);
    return 77;
  }
  const site = await servePage(pageDir);
  const browser = await puppeteer.launch({
    browser: 'firefox', executablePath: Firefox, headless: true,
    // Firefox's own first-run pages and updates stay out of the test.
    extraPrefsFirefox: { 'browser.shell.checkDefaultBrowser': false, 'app.update.enabled': false },
  });
  try {
    console.log(`-- ${await browser.version()}: a game started and quit`);
    await playAndQuit(browser, site);
    console.log('-- a replay link');
    await watchALink(browser, site);
  } finally {
    await browser.close();
    await site.close();
  }
  if (problems.length > 0) throw new Error(`the page in Firefox:\n  ${problems.join('\n  ')}`);
  return 0;
}

exitWith(main);
