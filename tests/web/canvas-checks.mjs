// What the browser tests read from the page: the canvas against the runner's frames, counts
// of its colours, the falling piece, and waiting for something to happen.
import fs from 'node:fs';
import path from 'node:path';
import { readPng } from './png.mjs';

const WaitSeconds = 15;
let referenceDir = '.';

// The folder that holds the runner's frames (title.png, option.png, play.png).
export function useReferences(folder) {
  referenceDir = folder;
}

// The play screen's parts that do not depend on chance: the title letters on the left, and
// the score and the level, bottom right. The well and the next piece are random.
export const PlayScreenFixedAreas = [[0, 0, 100, 480], [300, 280, 640, 480]];
export const WholeCanvas = [[0, 0, 640, 480]];
// The readout shows measured time, so no two runs need agree there.
const ReadoutRight = 160, ReadoutBottom = 24;

export async function canvasPng(page, file) {
  const url = await page.evaluate(() => window.vorblexTestHooks.frame().toDataURL('image/png'));
  fs.writeFileSync(file, Buffer.from(url.split(',')[1], 'base64'));
}

// The canvas's pixels as R, G, B, A bytes, read through a copy so that the page's own canvas
// is never read back more than once.
export async function canvasPixels(page) {
  const base64 = await page.evaluate(() => {
    const canvas = window.vorblexTestHooks.frame();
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
export function differences(rgba, reference, areas) {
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
export async function expectCanvasShows(page, name, areas = WholeCanvas) {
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

export async function waitFor(what, test, page, seconds = WaitSeconds) {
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
export async function tap(page, key) {
  await page.keyboard.down(key);
  await page.keyboard.up(key);
  await page.waitForTimeout(200);
}

// What the FPS readout shows: 1000 over the game's average frame time, one decimal.
export async function readoutValue(page) {
  const averageMs = await page.evaluate(() => vorblexTestHooks.averageFrameMs());
  return averageMs > 0 ? (1000 / averageMs).toFixed(1) : null;
}

// Counts on the canvas as the desktop test counts them in a window capture: pure white, white
// darkened by the pause overlay, and the overlay's blue in the SOUND caption and its marker;
// and the leftmost column of the falling piece's black cell edges in the well.
export async function canvasCounts(page) {
  return page.evaluate(() => {
    // Read through a copy, so that the page's own canvas is never read back more than once.
    const canvas = window.vorblexTestHooks.frame();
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


// The falling piece's extent on the canvas: its black cell edges in the well, which holds
// nothing else black at the start of a game with the ghost and the grid off.
export async function pieceBox(page) {
  return page.evaluate(() => {
    const canvas = window.vorblexTestHooks.frame();
    const copy = document.createElement('canvas');
    copy.width = canvas.width;
    copy.height = canvas.height;
    const context = copy.getContext('2d', { willReadFrequently: true });
    context.drawImage(canvas, 0, 0);
    const { data, width } = context.getImageData(0, 0, canvas.width, canvas.height);
    let left = Infinity, top = Infinity, right = -Infinity, bottom = -Infinity;
    for (let y = 0; y < canvas.height; ++y) {
      for (let x = 100; x < 300; ++x) {
        const at = (y * width + x) * 4;
        if (data[at] !== 0 || data[at + 1] !== 0 || data[at + 2] !== 0) continue;
        left = Math.min(left, x);
        right = Math.max(right, x + 1);
        top = Math.min(top, y);
        bottom = Math.max(bottom, y + 1);
      }
    }
    return left === Infinity ? null : { left, top, right, bottom };
  });
}

// Whether the page has shown a frame (changed or not) since it was loaded.
export async function framesShown(page) {
  return page.evaluate(() => window.vorblexTestHooks?.presents() ?? 0);
}
