// What a minute of play costs as a replay file and as a link, and how long the page takes to
// verify it "at once": a minute played in the page at a brisk human pace (four key presses a
// second, a hard drop among every sixteen), then its link watched in a fresh page.
// node measure-replays.mjs PAGE_DIR VORBLEX_REPLAY SECONDS
import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { findChromium, launchChromium, servePage } from './browser.mjs';

const [pageDir, replayProgram, secondsText] = process.argv.slice(2);
const PlaySeconds = Number(secondsText || 60);
const Keys = ['ArrowLeft', 'KeyX', 'ArrowRight', 'ArrowDown', 'KeyZ', 'ArrowLeft', 'ArrowDown',
              'ArrowRight', 'ArrowDown', 'KeyX', 'ArrowLeft', 'ArrowDown', 'KeyC', 'ArrowRight',
              'ArrowDown', 'ArrowUp'];

// CPU seconds of this process's descendants (the browser's processes), from /proc.
function browserCpuSeconds() {
  const children = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const fields = fs.readFileSync(`/proc/${entry}/stat`, 'utf8').split(') ')[1].split(' ');
      const parent = Number(fields[1]);
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent).push({ pid: Number(entry), cpu: (Number(fields[11]) + Number(fields[12])) / 100 });
    } catch {
      // A process that ended while the list was read.
    }
  }
  let total = 0;
  const waiting = [process.pid];
  while (waiting.length > 0) {
    for (const child of children.get(waiting.pop()) ?? []) {
      total += child.cpu;
      waiting.push(child.pid);
    }
  }
  return total;
}

// The native runner's user and system CPU seconds for checking the file.
function nativeCpuSeconds(file) {
  const run = spawnSync('/usr/bin/time', ['-f', '%U %S', replayProgram, '--replay', file], { encoding: 'utf8' });
  const [user, system] = run.stderr.trim().split('\n').pop().split(' ').map(Number);
  return user + system;
}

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
    const nativeCpu = nativeCpuSeconds(file);
    const watcher = await browser.newPage();
    await watcher.goto(site.url);
    await watcher.waitForFunction(() => (window.vorblexTestHooks?.presentTimes ?? []).length > 0);
    // What loading the page again costs by itself, up to its first frame, to tell it apart
    // from the check.
    await watcher.waitForTimeout(1000);
    const loadBefore = browserCpuSeconds();
    await watcher.goto(site.url + '?again');
    await watcher.waitForFunction(() => (window.vorblexTestHooks?.presentTimes ?? []).length > 0);
    const loadCpu = browserCpuSeconds() - loadBefore;
    await watcher.waitForTimeout(1000);
    const cpuBefore = browserCpuSeconds();
    const start = Date.now();
    await watcher.goto(link + '&speed=max');
    await watcher.locator('#end-note').waitFor({ state: 'visible', timeout: 120000 });
    const pageSeconds = (Date.now() - start) / 1000;
    const pageCpu = browserCpuSeconds() - cpuBefore;
    console.log(`a game of ${seconds.toFixed(1)} s: ${text.length} bytes as a file, ` +
                `${text.split('\n').length - 1} lines; its link's fragment ${fragment.length} characters`);
    console.log(`the page verifies it at once in ${pageSeconds.toFixed(1)} s ` +
                `("${await watcher.locator('#end-note').textContent()}"); ` +
                `vorblex-replay --replay in ${nativeMs.toFixed(0)} ms`);
    console.log(`CPU: the page ${pageCpu.toFixed(2)} s (all of Chromium, loading included), the runner ` +
                `${nativeCpu.toFixed(2)} s; page / runner ${(pageCpu / nativeCpu).toFixed(2)} (goal 2)`);
    console.log(`loading the page alone takes ${loadCpu.toFixed(2)} s; the check beyond it ` +
                `${(pageCpu - loadCpu).toFixed(2)} s, ${((pageCpu - loadCpu) / nativeCpu).toFixed(2)} times the runner's`);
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
