// How long the page takes to check a replay "at once", apart from loading itself: a replay
// link opened with &speed=max, timed in the page from its first frame to the verdict, against
// the page's own load time (navigation to its first frame), in Chromium and in Firefox. With a
// second page folder (another build of the page) each figure is given for both, side by side.
// node measure-check.mjs REPLAY_FILE RUNS PAGE_DIR [OTHER_PAGE_DIR]
import fs from 'node:fs';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';
import { findChromium, launchChromium, percentile, servePage } from './browser.mjs';

const [replayFile, runsText, ...pageDirs] = process.argv.slice(2);
const Runs = Number(runsText || 5);
const Firefox = process.env.FIREFOX || '/usr/bin/firefox-esr';
const linkData = zlib.deflateRawSync(fs.readFileSync(replayFile)).toString('base64url');

// Notes, in the page's own clock, when the end note first shows.
function noteTheVerdict() {
  window.verdictAt = null;
  new MutationObserver(() => {
    const note = document.getElementById('end-note');
    if (window.verdictAt === null && note && !note.hidden && note.textContent !== '') {
      window.verdictAt = performance.now();
    }
  }).observe(document, { subtree: true, childList: true, attributes: true, characterData: true });
}

const firstFrame = () => window.vorblexTestHooks?.presentTimes?.[0] ?? null;

// One browser's pages, whichever driver opens them: open(address) gives a page that has run
// noteTheVerdict before its own scripts, wait(page, fn) waits for fn to be true in it.
async function measureOne(open, wait, site) {
  const load = await open(site.url + '?load');
  await wait(load, () => (window.vorblexTestHooks?.presentTimes ?? []).length > 0);
  const loadMs = await load.evaluate(firstFrame);
  await load.close();
  const check = await open(`${site.url}?check#replay=${linkData}&speed=max`);
  await wait(check, () => window.verdictAt !== null);
  const [first, verdictAt, verdict] = await check.evaluate(() =>
    [window.vorblexTestHooks.presentTimes[0], window.verdictAt,
     document.getElementById('end-note').textContent]);
  await check.close();
  return { loadMs, checkMs: verdictAt - first, totalMs: verdictAt, verdict };
}

async function measureRuns(open, wait, site) {
  const runs = [];
  for (let i = 0; i < Runs; ++i) runs.push(await measureOne(open, wait, site));
  return runs;
}

function summary(name, runs) {
  const median = (key) => percentile(runs.map((run) => run[key]), 0.5);
  return { name, loadMs: median('loadMs'), checkMs: median('checkMs'), totalMs: median('totalMs'),
           verdict: runs[0].verdict };
}

async function inChromium(site) {
  const browser = await launchChromium(findChromium());
  try {
    const open = async (address) => {
      const page = await browser.newPage();
      await page.addInitScript(noteTheVerdict);
      await page.goto(address);
      return page;
    };
    const wait = (page, fn) => page.waitForFunction(fn, null, { timeout: 120000 });
    return await measureRuns(open, wait, site);
  } finally {
    await browser.close();
  }
}

async function inFirefox(site) {
  if (!fs.existsSync(Firefox)) return null;
  const browser = await puppeteer.launch({
    browser: 'firefox', executablePath: Firefox, headless: true,
    extraPrefsFirefox: { 'browser.shell.checkDefaultBrowser': false, 'app.update.enabled': false },
  });
  try {
    const open = async (address) => {
      const page = await browser.newPage();
      await page.evaluateOnNewDocument(noteTheVerdict);
      await page.goto(address);
      return page;
    };
    const wait = (page, fn) => page.waitForFunction(fn, { timeout: 120000, polling: 20 });
    return await measureRuns(open, wait, site);
  } finally {
    await browser.close();
  }
}

async function main() {
  const frames = Number(/^end (\d+) /m.exec(fs.readFileSync(replayFile, 'utf8'))?.[1] ?? 0);
  console.log(`a replay of ${frames} frames (${(frames / 60).toFixed(1)} s of play), medians of ${Runs} runs`);
  console.log('browser   page                              load ms  check ms  total ms  verdict');
  for (const pageDir of pageDirs) {
    const site = await servePage(pageDir);
    try {
      for (const [name, measure] of [['Chromium', inChromium], ['Firefox', inFirefox]]) {
        const runs = await measure(site);
        if (runs === null) {
          console.log(`${name}: not installed`);
          continue;
        }
        const s = summary(name, runs);
        console.log(`${name.padEnd(9)} ${pageDir.padEnd(32).slice(-32)} ${s.loadMs.toFixed(0).padStart(8)} ` +
                    `${s.checkMs.toFixed(1).padStart(9)} ${s.totalMs.toFixed(0).padStart(9)}  "${s.verdict}"`);
      }
    } finally {
      await site.close();
    }
  }
}

main().catch((error) => {
  console.log(`FAIL: ${error.message}`);
  process.exit(1);
});
