// Holds the page open in headless Chromium for scripts/measure_web_cpu.py, which measures the
// browser's processes (every process below this one): prints "ready" once the title shows, then
// follows commands on stdin, one a line: a key name to press on the canvas, or "quit".
// node measure-cpu.mjs PAGE_DIR
import readline from 'node:readline';
import { findChromium, launchChromium, servePage } from './browser.mjs';

const [pageDir] = process.argv.slice(2);
const executable = findChromium();
if (!executable) {
  console.log('Chromium is not installed');
  process.exit(1);
}
const site = await servePage(pageDir);
const browser = await launchChromium(executable);
const page = await browser.newPage({ viewport: { width: 900, height: 600 } });
await page.goto(site.url);
await page.waitForFunction(() => (vorblexTestHooks.presentTimes ?? []).length > 0);
console.log('ready');
for await (const line of readline.createInterface({ input: process.stdin })) {
  if (line === 'quit') break;
  if (line === 'counts') {
    const counts = await page.evaluate(() => [vorblexTestHooks.presentTimes.length, vorblexTestHooks.puts()]);
    console.log(`counts ${counts.join(' ')}`);
    continue;
  }
  await page.keyboard.press(line);
  console.log('done');
}
await browser.close();
await site.close();
