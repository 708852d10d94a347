// What a minute of play costs as a replay file and as a link, and how long the page takes to
// verify it "at once": a minute played in the page at a brisk human pace (four key presses a
// second, a hard drop among every sixteen), then its link watched in a fresh page.
// node measure-replays.mjs PAGE_DIR VORBLEX_REPLAY SECONDS
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { findChromium, launchChromium, servePage } from './browser.mjs';

const [pageDir, replayProgram, secondsText] = process.argv.slice(2);
const PlaySeconds = Number(secondsText || 60);
const Keys = ['ArrowLeft', 'KeyX', 'ArrowRight', 'ArrowDown', 'KeyZ', 'ArrowLeft', 'ArrowDown',
              'ArrowRight', 'ArrowDown', 'KeyX', 'ArrowLeft', 'ArrowDown', 'KeyC', 'ArrowRight',
              'ArrowDown', 'ArrowUp'];

async function playAMinute(page, site) {
  await page.goto(site.url);
  await page.waitForFunction(() => (vorblexTestHooks.presentTimes ?? []).length > 0);
  await page.keyboard.press('Enter');
  const note = page.locator('#end-note');
  const until = Date.now() + PlaySeconds * 1000;
  for (let i = 0; Date.now() < until && !(await note.isVisible()); ++i) {
    await page.keyboard.down(Keys[i % Keys.length]);
    await page.waitForTimeout(80);
    await page.keyboard.up(Keys[i % Keys.length]);
    await page.waitForTimeout(170);
  }
  if (!(await note.isVisible())) await page.keyboard.press('Escape');
  await page.waitForFunction(() =>
    document.querySelector('[data-action="replay-link"]').href.includes('#replay='));
}

async function main() {
  const site = await servePage(pageDir);
  const browser = await launchChromium(findChromium());
  try {
    const page = await browser.newPage();
    await playAMinute(page, site);
    const [download] = await Promise.all([
      page.waitForEvent('download'), page.click('[data-action="download-replay"]')]);
    const file = path.join(os.tmpdir(), `vorblex-measure-${process.pid}.replay`);
    await download.saveAs(file);
    const link = await page.getAttribute('[data-action="replay-link"]', 'href');
    await page.close();
    const text = fs.readFileSync(file, 'utf8');
    const seconds = Number(/^end (\d+) /m.exec(text)[1]) / 60;
    const fragment = link.slice(link.indexOf('#'));
    const nativeStart = process.hrtime.bigint();
    execFileSync(replayProgram, ['--replay', file]);
    const nativeMs = Number(process.hrtime.bigint() - nativeStart) / 1e6;
    const watcher = await browser.newPage();
    const start = Date.now();
    await watcher.goto(link + '&speed=max');
    await watcher.locator('#end-note').waitFor({ state: 'visible', timeout: 120000 });
    const pageSeconds = (Date.now() - start) / 1000;
    console.log(`a game of ${seconds.toFixed(1)} s: ${text.length} bytes as a file, ` +
                `${text.split('\n').length - 1} lines; its link's fragment ${fragment.length} characters`);
    console.log(`the page verifies it at once in ${pageSeconds.toFixed(1)} s ` +
                `("${await watcher.locator('#end-note').textContent()}"); ` +
                `vorblex-replay --replay in ${nativeMs.toFixed(0)} ms`);
    fs.rmSync(file);
  } finally {
    await browser.close();
    await site.close();
  }
}

main().catch((error) => {
  console.log(`FAIL: ${error.message}`);
  process.exit(1);
});
