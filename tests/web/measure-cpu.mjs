// Holds the page open in headless Chromium for scripts/measure_web_cpu.py (and
// measure_race_cpu.py), which measure the browser's processes (every process below this one):
// prints "ready" once the title shows, then follows commands on stdin, one a line: a key name to
// press on the canvas, or "quit". FRAGMENT, when given, is opened with the page ("#race=..."),
// in a viewport of WIDTHxHEIGHT CSS pixels (900x600 unless given).
// node measure-cpu.mjs PAGE_DIR [FRAGMENT [WIDTHxHEIGHT]]
import readline from 'node:readline';
import { findChromium, launchChromium, servePage } from './browser.mjs';

const [pageDir, fragment = '', size = '900x600'] = process.argv.slice(2);
const [width, height] = size.split('x').map(Number);
const executable = findChromium();
if (!executable) {
  console.log('Chromium is not installed');
  process.exit(1);
}
const site = await servePage(pageDir);
const browser = await launchChromium(executable);
const page = await browser.newPage({ viewport: { width, height } });
await page.goto(site.url + fragment);
await page.waitForFunction(() => (vorblexTestHooks.presentTimes ?? []).length > 0);
console.log('ready');
for await (const line of readline.createInterface({ input: process.stdin })) {
  if (line === 'quit') break;
  if (line === 'counts') {
    const counts = await page.evaluate(() => [vorblexTestHooks.presents(), vorblexTestHooks.puts()]);
    console.log(`counts ${counts.join(' ')}`);
    continue;
  }
  await page.keyboard.press(line);
  console.log('done');
}
await browser.close();
await site.close();
