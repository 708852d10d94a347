// Measures how quickly the page shows a key in play, as a player sees it: from the keydown
// event to the first animation frame whose canvas has changed since, over presses of Left and
// Right in a game. node measure-latency.mjs PAGE_DIR [PRESSES]
import { findChromium, launchChromium, percentile, servePage } from './browser.mjs';

const [pageDir, pressesText = '30'] = process.argv.slice(2);
const Presses = Number(pressesText);
// The window's own key-to-photon time, measured against the desktop game (mean, ms).
const WindowMs = 25;

const site = await servePage(pageDir);
const browser = await launchChromium(findChromium());
try {
  const page = await browser.newPage({ viewport: { width: 900, height: 600 } });
  await page.goto(site.url);
  await page.waitForFunction(() => (window.vorblexTestHooks?.presentTimes ?? []).length > 0);
  await page.keyboard.press('ShiftLeft');
  await page.keyboard.press('Enter');
  await page.waitForTimeout(1500);
  // In the page: each keydown notes its time and the canvas puts so far; the first animation
  // frame after a new put gives the latency. A frame's picture is what all of its animation
  // callbacks leave, and the page presents a changed frame in a callback of its own, which may
  // come after this one: so each frame is looked at once its callbacks are done and it is drawn,
  // and timed from its start.
  await page.evaluate(() => {
    window.latencies = [];
    document.addEventListener('keydown', (event) => {
      const hooks = window.vorblexTestHooks;
      const down = event.timeStamp, puts = hooks.puts();
      const look = (frameStart) => setTimeout(() => {
        if (hooks.puts() !== puts) window.latencies.push(frameStart - down);
        else if (frameStart - down < 1000) requestAnimationFrame(look);
      }, 0);
      requestAnimationFrame(look);
    }, true);
  });
  for (let i = 0; i < Presses; ++i) {
    const key = i % 2 === 0 ? 'ArrowLeft' : 'ArrowRight';
    await page.keyboard.down(key);
    await page.waitForTimeout(60);
    await page.keyboard.up(key);
    await page.waitForTimeout(240);
  }
  const latencies = await page.evaluate(() => window.latencies);
  const median = percentile(latencies, 0.5), p90 = percentile(latencies, 0.9);
  console.log(`key to first changed canvas, ${latencies.length} of ${Presses} presses: ` +
              `median ${median.toFixed(1)} ms (goal 35), p90 ${p90.toFixed(1)} ms (goal 50)`);
  console.log(`median against the window's ${WindowMs} ms: ${(median / WindowMs).toFixed(2)}`);
} finally {
  await browser.close();
  await site.close();
}
