// Screenshots of the page after a game on a phone upright and sideways, a tablet and a desktop,
// for a person to look at: each game is played to its end by hard drops (taps of the touch
// pad's Up on touch screens, the Up key on the desktop).
// node screenshots.mjs PAGE_DIR OUT_DIR
import path from 'node:path';
import { findChromium, launchChromium, servePage } from './browser.mjs';

const [pageDir, outDir] = process.argv.slice(2);
const Screens = [
  { name: 'phone-upright', width: 390, height: 844, deviceScaleFactor: 3, touch: true },
  { name: 'phone-sideways', width: 844, height: 390, deviceScaleFactor: 3, touch: true },
  { name: 'tablet', width: 1024, height: 768, deviceScaleFactor: 2, touch: true },
  { name: 'desktop', width: 1920, height: 1080, deviceScaleFactor: 1, touch: false },
];

async function playToTheEnd(page, touch) {
  const ended = () => page.evaluate(() => !document.getElementById('end').hidden);
  const press = async (key) => {
    if (touch) {
      const box = await page.locator(`[data-key="${key}"]:visible`).first().boundingBox();
      await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
    } else {
      await page.keyboard.press(key);
    }
    await page.waitForTimeout(120);
  };
  await press('Enter');
  for (let i = 0; i < 300 && !(await ended()); ++i) await press(i % 4 === 0 ? 'ArrowLeft' : 'ArrowUp');
}

const site = await servePage(pageDir);
const browser = await launchChromium(findChromium());
try {
  for (const screen of Screens) {
    const context = await browser.newContext({
      viewport: { width: screen.width, height: screen.height },
      deviceScaleFactor: screen.deviceScaleFactor, isMobile: screen.touch, hasTouch: screen.touch,
    });
    const page = await context.newPage();
    await page.goto(site.url);
    await page.waitForFunction(() => (window.vorblexTestHooks?.presentTimes ?? []).length > 0);
    if (screen.touch) {
      const box = await page.locator('#vorblex').boundingBox();
      await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
    }
    await playToTheEnd(page, screen.touch);
    await page.waitForTimeout(500);
    const file = path.join(outDir, `${screen.name}.png`);
    await page.screenshot({ path: file });
    console.log(`${file}: "${await page.locator('#end-note').textContent()}"`);
    await context.close();
  }
} finally {
  await browser.close();
  await site.close();
}
