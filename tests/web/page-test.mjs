// The browser test: the page in headless Chromium shows the headless runner's frames, takes
// the game's keys, keeps its pace, and ends as the desktop game does.
// node page-test.mjs PAGE_DIR REFERENCE_DIR
// REFERENCE_DIR holds the runner's title.png, option.png and play.png.
import fs from 'node:fs';
import path from 'node:path';
import {
  findChromium, frameIntervals, launchChromium, percentile, servePage,
} from './browser.mjs';
import { readPng } from './png.mjs';

const [pageDir, referenceDir] = process.argv.slice(2);
const WaitSeconds = 15;

// The play screen's parts that do not depend on chance: the title letters on the left, and
// the score and the level, bottom right. The well and the next piece are random.
const PlayScreenFixedAreas = [[0, 0, 100, 480], [300, 280, 640, 480]];
const WholeCanvas = [[0, 0, 640, 480]];
// The readout shows measured time, so no two runs need agree there.
const ReadoutRight = 160, ReadoutBottom = 24;

const problems = [];

async function canvasPng(page, file) {
  const url = await page.evaluate(() => document.getElementById('vorblex').toDataURL('image/png'));
  fs.writeFileSync(file, Buffer.from(url.split(',')[1], 'base64'));
}

// The canvas's pixels as R, G, B, A bytes, read through a copy so that the page's own canvas
// is never read back more than once.
async function canvasPixels(page) {
  const base64 = await page.evaluate(() => {
    const canvas = document.getElementById('vorblex');
    const copy = document.createElement('canvas');
    copy.width = canvas.width;
    copy.height = canvas.height;
    const context = copy.getContext('2d', { willReadFrequently: true });
    context.drawImage(canvas, 0, 0);
    const bytes = context.getImageData(0, 0, canvas.width, canvas.height).data;
    let text = '';
    for (let at = 0; at < bytes.length; at += 0x8000) {
      text += String.fromCharCode(...bytes.subarray(at, at + 0x8000));
    }
    return btoa(text);
  });
  return Buffer.from(base64, 'base64');
}

// Where the canvas differs from a reference inside the areas, outside the readout: the number
// of pixels and the first of them.
function differences(rgba, reference, areas) {
  let count = 0, first = null;
  for (const [left, top, right, bottom] of areas) {
    for (let y = top; y < bottom; ++y) {
      for (let x = left; x < right; ++x) {
        if (x < ReadoutRight && y < ReadoutBottom) continue;
        const p = y * reference.width + x;
        const same = rgba[p * 4] === reference.rgb[p * 3] &&
                     rgba[p * 4 + 1] === reference.rgb[p * 3 + 1] &&
                     rgba[p * 4 + 2] === reference.rgb[p * 3 + 2];
        if (same) continue;
        ++count;
        first ??= `(${x}, ${y}): ${[...rgba.subarray(p * 4, p * 4 + 3)]} against ` +
                  `${[...reference.rgb.subarray(p * 3, p * 3 + 3)]}`;
      }
    }
  }
  return count === 0 ? 'identical outside the FPS readout'
                     : `${count} pixels differ; the first at ${first}`;
}

// Waits until the canvas equals a frame of the runner, reading it again and again.
async function expectCanvasShows(page, name, areas = WholeCanvas) {
  const reference = readPng(path.join(referenceDir, `${name}.png`));
  let result;
  for (const deadline = Date.now() + WaitSeconds * 1000; Date.now() < deadline;) {
    result = differences(await canvasPixels(page), reference, areas);
    if (result.startsWith('identical')) {
      console.log(`the canvas shows ${name}: ${result}`);
      return;
    }
    await page.waitForTimeout(100);
  }
  const capture = path.resolve(`web-capture-${name}.png`);
  await canvasPng(page, capture);
  throw new Error(`the canvas does not show ${name}: ${result}; its last capture is ${capture}`);
}

async function waitFor(what, test, page, seconds = WaitSeconds) {
  for (const deadline = Date.now() + seconds * 1000; Date.now() < deadline;) {
    const value = await test();
    if (value) return value;
    await page.waitForTimeout(200);
  }
  await canvasPng(page, `web-capture-last.png`);
  throw new Error(`${what} did not happen within ${seconds} s; the canvas's last capture is ` +
                  path.resolve('web-capture-last.png'));
}

// A key pressed and released at once, quicker than a frame: the kit must still see it. Then a
// pause of a few frames. (A tap held for a while could be seen as held long enough to repeat
// when the browser is slow to pass the release on.)
async function tap(page, key) {
  await page.keyboard.down(key);
  await page.keyboard.up(key);
  await page.waitForTimeout(200);
}

// What the FPS readout shows: 1000 over the game's average frame time, one decimal.
async function readoutValue(page) {
  const averageMs = await page.evaluate(() => Module._vorblex_average_frame_ms());
  return averageMs > 0 ? (1000 / averageMs).toFixed(1) : null;
}

// Counts on the canvas as the desktop test counts them in a window capture: pure white, white
// darkened by the pause overlay, and the overlay's blue in the SOUND caption and its marker;
// and the leftmost column of the falling piece's black cell edges in the well.
async function canvasCounts(page) {
  return page.evaluate(() => {
    // Read through a copy, so that the page's own canvas is never read back more than once.
    const canvas = document.getElementById('vorblex');
    const copy = document.createElement('canvas');
    copy.width = canvas.width;
    copy.height = canvas.height;
    const context = copy.getContext('2d', { willReadFrequently: true });
    context.drawImage(canvas, 0, 0);
    const { data, width } = context.getImageData(0, 0, canvas.width, canvas.height);
    const is = (x, y, r, g, b) => {
      const at = (y * width + x) * 4;
      return data[at] === r && data[at + 1] === g && data[at + 2] === b;
    };
    const count = (r, g, b, left, top, right, bottom) => {
      let total = 0;
      for (let y = top; y < bottom; ++y) for (let x = left; x < right; ++x) total += is(x, y, r, g, b);
      return total;
    };
    let pieceLeft = null;
    for (let x = 100; x < 300 && pieceLeft === null; ++x) {
      for (let y = 0; y < 480; ++y) if (is(x, y, 0, 0, 0)) { pieceLeft = x; break; }
    }
    return {
      white: count(255, 255, 255, 0, 0, 640, 480),
      darkenedWhite: count(105, 105, 105, 0, 0, 640, 480),
      soundCaption: count(0, 0, 255, 60, 100, 300, 140),
      soundMarker: count(0, 0, 255, 600, 100, 640, 140),
      pieceLeft,
    };
  });
}

async function run(page, site) {
  const steps = [
    ['the page loads and the canvas has the focus', async () => {
      await page.goto(site.url);
      await waitFor('a first frame', () => page.evaluate(() => (Module.presentTimes ?? []).length > 0), page);
      // The browser's first key event can take most of a second to pass; Shift does nothing
      // in the game.
      await page.keyboard.press('ShiftLeft');
      const focused = await page.evaluate(() => document.activeElement?.id);
      if (focused !== 'vorblex') throw new Error(`the focus is on "${focused}", not the canvas`);
      const scrollable = await page.evaluate(() => document.documentElement.scrollHeight > innerHeight);
      if (!scrollable) throw new Error('the page fits its window, so scrolling cannot be checked');
    }],
    ['the title screen is the runner\'s', () => expectCanvasShows(page, 'title')],
    ['Down, Enter: the option screen is the runner\'s', async () => {
      await tap(page, 'ArrowDown');
      await tap(page, 'Enter');
      await expectCanvasShows(page, 'option');
    }],
    ['the readout shows 59.x or 60.x', async () => {
      const shown = await waitFor('a readout of 59.x or 60.x', async () => {
        const value = await readoutValue(page);
        return value !== null && /^(59|60)\.\d$/.test(value) ? value : null;
      }, page);
      console.log(`FPS[${shown}]`);
    }],
    ['Down x3, Enter, Up, Enter start a game', async () => {
      for (const key of ['ArrowDown', 'ArrowDown', 'ArrowDown', 'Enter', 'ArrowUp', 'Enter']) {
        await tap(page, key);
      }
      await expectCanvasShows(page, 'play', PlayScreenFixedAreas);
    }],
    ['a held Left moves the piece', async () => {
      const before = (await canvasCounts(page)).pieceLeft;
      if (before === null) throw new Error('no falling piece in the well');
      await page.keyboard.down('ArrowLeft');
      await page.waitForTimeout(500);
      await page.keyboard.up('ArrowLeft');
      await page.waitForTimeout(100);
      const after = (await canvasCounts(page)).pieceLeft;
      console.log(`the piece's left edge went from x ${before} to x ${after}`);
      if (!(after < before - 20)) throw new Error('the piece did not move left by two cells or more');
    }],
    ['Enter shows the pause overlay', async () => {
      await tap(page, 'Enter');
      await waitFor('the pause overlay', async () => {
        const c = await canvasCounts(page);
        return c.white === 0 && c.darkenedWhite > 150000 && c.soundCaption > 1000 && c.soundMarker > 300;
      }, page);
    }],
    ['the game\'s keys left the page where it was', async () => {
      const scroll = await page.evaluate(() => [scrollX, scrollY]);
      if (scroll[0] !== 0 || scroll[1] !== 0) throw new Error(`the page scrolled to ${scroll}`);
    }],
    ['Escape ends the game: the note says "Quit" and Enter starts a new one', async () => {
      await tap(page, 'Escape');
      await waitFor('the note under the canvas', () => page.evaluate(() =>
        document.getElementById('end-note').textContent === 'Quit' &&
        document.activeElement?.id === 'new-game'), page);
      await page.keyboard.press('Enter');
      await page.waitForEvent('load');
      await expectCanvasShows(page, 'title');
    }],
    ['hard drops until the stack reaches the top: the note gives the score', async () => {
      await tap(page, 'Enter');
      const note = await waitFor('the game-over note', async () => {
        await tap(page, 'ArrowUp');
        await page.waitForTimeout(200);
        return page.evaluate(() => document.getElementById('end-note').textContent);
      }, page, 40);
      if (!/^Game over: score \d+$/.test(note)) throw new Error(`the note says "${note}"`);
      console.log(note);
    }],
  ];
  for (const [name, step] of steps) {
    const start = Date.now();
    console.log(`-- ${name}`);
    await step();
    console.log(`   (${((Date.now() - start) / 1000).toFixed(1)} s)`);
  }
}

// A clear sound that cannot be decoded: the game runs silent, and the console has one warning
// and nothing else.
async function expectSilentGameWithBrokenSound(browser) {
  console.log('-- an undecodable clear sound: a silent game and one warning');
  const site = await servePage(pageDir, { 'power36.wav': Buffer.from('RIFF, but not a sound') });
  const messages = [];
  const page = await browser.newPage();
  page.on('console', (message) => messages.push(`${message.type()}: ${message.text()}`));
  page.on('pageerror', (error) => messages.push(`page error: ${error.message}`));
  try {
    await page.goto(site.url);
    await expectCanvasShows(page, 'title');
  } finally {
    await page.close();
    await site.close();
  }
  console.log(messages.join('\n'));
  if (messages.length !== 1 || !/^warning: .*power36\.wav/.test(messages[0])) {
    throw new Error(`expected one warning about power36.wav, the console had:\n  ${messages.join('\n  ')}`);
  }
}

async function main() {
  const executable = findChromium();
  if (!executable) {
    console.log('skipped: Chromium is not installed');
    return 77;
  }
  const site = await servePage(pageDir);
  const browser = await launchChromium(executable);
  try {
    const page = await browser.newPage({ viewport: { width: 900, height: 600 } });
    page.on('console', (message) => {
      if (message.type() === 'error' || message.type() === 'warning') {
        problems.push(`console ${message.type()}: ${message.text()}`);
      }
    });
    page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
    page.on('requestfailed', (request) => problems.push(`request failed: ${request.url()}`));
    await run(page, site);
    const intervals = await frameIntervals(page);
    console.log(`frame intervals since the reload: median ${percentile(intervals, 0.5).toFixed(2)} ms, ` +
                `99th percentile ${percentile(intervals, 0.99).toFixed(2)} ms`);
    await expectSilentGameWithBrokenSound(browser);
  } finally {
    await browser.close();
    await site.close();
  }
  for (const request of site.requests) {
    if (request.status !== 200) problems.push(`${request.path}: ${request.status}`);
  }
  if (problems.length > 0) throw new Error(`the page was not clean:\n  ${problems.join('\n  ')}`);
  return 0;
}

main().then((status) => process.exit(status), (error) => {
  console.log(`FAIL: ${error.message}`);
  process.exit(1);
});
