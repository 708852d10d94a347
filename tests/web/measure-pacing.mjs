// Measures the page's pacing in headless Chromium: the intervals between the frames it shows
// over a stretch of the title screen. node measure-pacing.mjs PAGE_DIR [SECONDS]
import { findChromium, frameIntervals, launchChromium, percentile, servePage } from './browser.mjs';

const [pageDir, secondsText = '20'] = process.argv.slice(2);
const seconds = Number(secondsText);

const executable = findChromium();
if (!executable) {
  console.log('Chromium is not installed');
  process.exit(1);
}
const site = await servePage(pageDir);
const browser = await launchChromium(executable);
try {
  const page = await browser.newPage();
  await page.goto(site.url);
  // The first second holds the start-up; only what follows is measured.
  await page.waitForTimeout(1000);
  await page.evaluate(() => vorblexTestHooks.presentTimes.splice(0));
  await page.waitForTimeout(seconds * 1000);
  const intervals = await frameIntervals(page);
  const averageMs = await page.evaluate(() => vorblexTestHooks.averageFrameMs());
  const ms = (value) => value.toFixed(2) + ' ms';
  console.log(`frames shown in ${seconds} s: ${intervals.length + 1}`);
  console.log(`frame interval: median ${ms(percentile(intervals, 0.5))}, ` +
              `99th percentile ${ms(percentile(intervals, 0.99))}, ` +
              `longest ${ms(Math.max(...intervals))}`);
  console.log(`the readout shows FPS[${(1000 / averageMs).toFixed(1)}]`);
} finally {
  await browser.close();
  await site.close();
}
