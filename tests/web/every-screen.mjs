// The page away from the desk: a phone played by touch, a large screen, a gamepad, and a visit
// played again offline. Each takes the browser and the served page's address, and throws on
// the first thing that is wrong.
import {
  PlayScreenFixedAreas, expectCanvasShows, framesShown, pieceBox, tap, waitFor,
} from './canvas-checks.mjs';
import { readPngBytes } from './png.mjs';

const CellPixels = 20;
const WellLeft = 100;

async function firstFrame(page) {
  await waitFor('a first frame', () => framesShown(page), page);
}

// Fingers on the touch screen through the browser's own touch input: each event lists every
// finger still down, and a lifted finger is named alone in its touchEnd, so one can be lifted
// while another stays.
function touchScreen(page, cdp) {
  const fingers = new Map();
  const points = (entries) => entries.map(([id, point]) => ({ id, x: point.x, y: point.y }));
  const centreOf = (key) => page.evaluate((code) => {
    const box = document.querySelector(`[data-key="${code}"]`).getBoundingClientRect();
    return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
  }, key);
  return {
    async down(id, key) {
      fingers.set(id, await centreOf(key));
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: points([...fingers]) });
    },
    async up(id) {
      const lifted = [id, fingers.get(id)];
      fingers.delete(id);
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: points([lifted]) });
    },
    // The browser takes every finger for itself (a gesture, a call coming in).
    async cancel() {
      fingers.clear();
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchCancel', touchPoints: [] });
    },
    async tap(key, holdMs = 40) {
      await this.down(9, key);
      await page.waitForTimeout(holdMs);
      await this.up(9);
      await page.waitForTimeout(200);
    },
  };
}

async function heldButtons(page) {
  return page.evaluate(() => [...document.querySelectorAll('[data-key].held')].map((b) => b.dataset.key));
}

async function endNote(page) {
  return page.evaluate(() => (document.getElementById('end').hidden ? null
    : document.getElementById('end-note').textContent));
}

// The end of a game, note and New game, in view with no scrolling.
async function expectEndInView(page) {
  const view = await page.evaluate(() => ({
    width: innerWidth,
    height: innerHeight,
    scrolled: scrollY,
    boxes: ['end-note', 'new-game', 'replay-offer'].map((id) =>
      [id, document.getElementById(id).getBoundingClientRect().toJSON()]),
  }));
  for (const [id, box] of view.boxes) {
    const inside = box.top >= 0 && box.left >= 0 && box.bottom <= view.height && box.right <= view.width;
    if (!inside || view.scrolled !== 0) {
      throw new Error(`#${id} is not in the ${view.width} x ${view.height} view: ${JSON.stringify(box)}`);
    }
  }
  console.log(`the end of the game is in view: New game at y ${view.boxes[1][1].top}-${view.boxes[1][1].bottom}`);
}

async function expectPhoneLayout(page) {
  const layout = await page.evaluate(() => ({
    width: innerWidth,
    height: innerHeight,
    pageWidth: document.documentElement.scrollWidth,
    pageHeight: document.documentElement.scrollHeight,
    canvas: document.getElementById('vorblex').getBoundingClientRect().toJSON(),
    buttons: [...document.querySelectorAll('[data-key]')].map((button) => ({
      key: button.dataset.key, box: button.getBoundingClientRect().toJSON(),
    })),
  }));
  console.log(`the canvas is ${layout.canvas.width} x ${layout.canvas.height} in a ` +
              `${layout.width} x ${layout.height} window`);
  if (layout.pageWidth > layout.width) throw new Error(`the page is ${layout.pageWidth} px wide`);
  if (layout.pageHeight > layout.height) throw new Error(`the page is ${layout.pageHeight} px high`);
  const upright = layout.height > layout.width;
  if (upright && layout.canvas.width < layout.width * 0.9) throw new Error('the canvas is not across the width');
  if (!upright && layout.canvas.height < layout.height * 0.8) throw new Error('the canvas is not across the height');
  for (const { key, box } of layout.buttons) {
    const inside = box.width > 0 && box.left >= 0 && box.top >= 0 &&
                   box.right <= layout.width && box.bottom <= layout.height;
    if (!inside) throw new Error(`the ${key} button is not wholly in view: ${JSON.stringify(box)}`);
  }
}

// Which way the piece lies: wider than high, or not. A quarter turn changes it for every shape
// but the square.
function lying(box) {
  return box.right - box.left > box.bottom - box.top;
}

// A phone held upright or sideways, played by touch through one game to its end and into the
// next: two fingers at once, a stray tap on Esc that does not quit, then the end (the stack
// reaching the top, or a held Esc), in view, and the touch Enter starting a new game.
export async function playOnPhone(browser, url, { width, height, endBy }) {
  const context = await browser.newContext({
    viewport: { width, height }, isMobile: true, hasTouch: true, deviceScaleFactor: 3,
  });
  try {
    const page = await context.newPage();
    await page.goto(url);
    await firstFrame(page);
    await expectPhoneLayout(page);
    const screen = touchScreen(page, await context.newCDPSession(page));
    await screen.tap('ArrowDown');
    await screen.tap('Enter');
    await expectCanvasShows(page, 'option');
    for (const key of ['ArrowDown', 'ArrowDown', 'ArrowDown', 'Enter', 'ArrowUp', 'Enter']) {
      await screen.tap(key);
    }
    await expectCanvasShows(page, 'play', PlayScreenFixedAreas);
    const before = await pieceBox(page);
    await screen.down(1, 'ArrowLeft');
    await page.waitForTimeout(100);
    await screen.down(2, 'KeyX');
    await page.waitForTimeout(60);
    await screen.up(2);
    const held = await heldButtons(page);
    if (held.join() !== 'ArrowLeft') throw new Error(`with X lifted, the buttons held are [${held}]`);
    await page.waitForTimeout(900);
    const after = await pieceBox(page);
    await screen.up(1);
    console.log(`one finger held Left while another tapped X: the piece went from ` +
                `${JSON.stringify(before)} to ${JSON.stringify(after)}`);
    if (after.left !== WellLeft) {
      throw new Error('the piece did not reach the left wall: Left was let go of with X');
    }
    const square = before.right - before.left === before.bottom - before.top;
    if (!square && lying(before) === lying(after)) throw new Error('the tap on X did not turn the piece');

    // The browser takes the touch for itself (a gesture, a call coming in): the button hears
    // pointercancel, and nothing else may be needed to let go of its key.
    await page.evaluate(() => document.addEventListener('pointerdown', (event) => {
      window.cancelledPointer = event.pointerId;
    }, { capture: true, once: true }));
    await screen.down(3, 'ArrowRight');
    await page.waitForTimeout(100);
    await page.evaluate(() => document.querySelector('[data-key="ArrowRight"]').dispatchEvent(
      new PointerEvent('pointercancel', { pointerId: window.cancelledPointer, pointerType: 'touch' })));
    const cancelled = await pieceBox(page);
    await page.waitForTimeout(700);
    const afterCancel = await pieceBox(page);
    const stillHeld = await heldButtons(page);
    console.log(`Right held, then the touch cancelled: the piece went from x ${cancelled.left} to x ${afterCancel.left}`);
    if (stillHeld.length > 0 || afterCancel.left > cancelled.left + 20) {
      throw new Error(`Right stayed held after the browser cancelled the touch (held: [${stillHeld}])`);
    }
    await screen.cancel();

    await screen.tap('Escape', 60);
    await page.waitForTimeout(600);
    if (await endNote(page) !== null) throw new Error('a 60 ms tap on Esc ended the game');
    if (endBy === 'holding Esc') {
      await screen.tap('Escape', 900);
    } else {
      await waitFor('the stack reaching the top', async () => {
        await screen.tap('ArrowUp');
        return (await endNote(page)) !== null;
      }, page, 60);
    }
    const note = await waitFor('the end note', () => endNote(page), page);
    console.log(`the game ended by ${endBy}: "${note}"`);
    if (endBy === 'holding Esc' ? note !== 'Quit' : !/^Game over: score \d+$/.test(note)) {
      throw new Error(`the game ended with "${note}"`);
    }
    await expectEndInView(page);
    await Promise.all([page.waitForEvent('load'), screen.tap('Enter')]);
    await expectCanvasShows(page, 'title');
    console.log('the touch Enter started a new game');
  } finally {
    await context.close();
  }
}

export async function showLargeOnBigScreen(browser, url) {
  const page = await browser.newPage({ viewport: { width: 1920, height: 1080 } });
  try {
    await page.goto(url);
    await firstFrame(page);
    const box = await page.evaluate(() => document.getElementById('vorblex').getBoundingClientRect().toJSON());
    console.log(`at 1920 x 1080 the canvas is ${box.width} x ${box.height} at (${box.x}, ${box.y})`);
    if (box.width !== 1280 || box.height !== 960) throw new Error('the canvas is not shown at 2x');
    if (box.top < 0 || box.bottom > 1080 || box.left < 0 || box.right > 1920) {
      throw new Error('the canvas is not wholly in view');
    }
  } finally {
    await page.close();
  }
}

// A pad handed to the page through a stand-in for the browser's gamepad list, in every frame of
// the page alike; it is plugged in only once the page runs, as browsers show a pad only after one
// of its buttons is pressed. padReads counts the times the page asked for the list.
const StandInPads = () => {
  if (window === window.top) Object.assign(window, { standInPads: [], padReads: 0 });
  navigator.getGamepads = () => {
    window.top.padReads++;
    return window.top.standInPads;
  };
};

async function pressPadButton(page, button) {
  const set = (pressed) => page.evaluate(([index, down]) => {
    window.standInPads[0].buttons[index] = { pressed: down, value: down ? 1 : 0 };
  }, [button, pressed]);
  await set(true);
  await page.waitForTimeout(120);
  await set(false);
  await page.waitForTimeout(200);
}

// How often the page asks for the pads over half a second, and how many frames it holds that
// may have asked: the browser polls the pads for as long as such a frame lives.
async function padLooking(page) {
  const before = await page.evaluate(() => window.padReads);
  await page.waitForTimeout(500);
  return page.evaluate((readsBefore) => ({
    reads: window.padReads - readsBefore,
    frames: document.querySelectorAll('iframe').length,
  }), before);
}

// The page opened with the stand-in pads, on its title screen, for play(page).
async function onTitleWithStandInPads(browser, url, play) {
  const page = await browser.newPage();
  try {
    await page.addInitScript(StandInPads);
    await page.goto(url);
    await expectCanvasShows(page, 'title');
    await play(page);
  } finally {
    await page.close();
  }
}

// A pad pressed on the title chooses there, and is read in play from then on.
export function playWithGamepad(browser, url) {
  return onTitleWithStandInPads(browser, url, async (page) => {
    await page.evaluate(() => window.standInPads.push({
      index: 0, connected: true, mapping: 'standard', axes: [0, 0, 0, 0],
      buttons: Array.from({ length: 17 }, () => ({ pressed: false, value: 0 })),
    }));
    const DpadDown = 13, Start = 9;
    await pressPadButton(page, DpadDown);
    await pressPadButton(page, Start);
    await expectCanvasShows(page, 'option');
    // Up wraps round to "exit" there.
    await tap(page, 'ArrowUp');
    await tap(page, 'Enter');
    await tap(page, 'ArrowUp');
    await pressPadButton(page, Start);
    await expectCanvasShows(page, 'play', PlayScreenFixedAreas);
    const inPlay = await padLooking(page);
    if (inPlay.reads < 10) throw new Error(`in play with a pad the page read it ${inPlay.reads} times in 0.5 s`);
  });
}

// A game played on the keyboard with no pad in sight never has the browser poll for pads; the
// title looks for them, and so does the end of the game.
export function playWithoutLookingForPads(browser, url) {
  return onTitleWithStandInPads(browser, url, async (page) => {
    const onTitle = await padLooking(page);
    if (onTitle.reads < 10 || onTitle.frames !== 1) {
      throw new Error(`on the title the page looked for pads ${JSON.stringify(onTitle)}`);
    }
    await tap(page, 'Enter');
    await expectCanvasShows(page, 'play', PlayScreenFixedAreas);
    const inPlay = await padLooking(page);
    if (inPlay.reads !== 0 || inPlay.frames !== 0) {
      throw new Error(`in a keyboard game the page still looked for pads ${JSON.stringify(inPlay)}`);
    }
    await tap(page, 'Escape');
    await waitFor('the end note', () => page.evaluate(() => !document.getElementById('end').hidden), page);
    const atEnd = await padLooking(page);
    if (atEnd.reads < 5) throw new Error(`at the end the page read the pads ${atEnd.reads} times in 0.5 s`);
  });
}

// A browser whose gamepad list fails: the keyboard still plays, and the console says so once.
export async function playWithBrokenGamepads(browser, url) {
  const page = await browser.newPage();
  const messages = [];
  page.on('console', (message) => messages.push(`${message.type()}: ${message.text()}`));
  try {
    await page.addInitScript(() => {
      navigator.getGamepads = () => { throw new Error('no gamepads here'); };
    });
    await page.goto(url);
    await expectCanvasShows(page, 'title');
    await tap(page, 'ArrowDown');
    await tap(page, 'Enter');
    await expectCanvasShows(page, 'option');
  } finally {
    await page.close();
  }
  const warnings = messages.filter((text) => /gamepad/i.test(text));
  if (warnings.length !== 1 || !warnings[0].startsWith('warning:')) {
    throw new Error(`expected one warning about the gamepads, the console had:\n  ${messages.join('\n  ')}`);
  }
}

// After one visit the page plays with the network gone: nothing reaches the server.
export async function playOffline(browser, site) {
  const context = await browser.newContext();
  try {
    const page = await context.newPage();
    await page.goto(site.url);
    await firstFrame(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const requestsBefore = site.requests.length;
    await context.setOffline(true);
    await page.reload();
    await expectCanvasShows(page, 'title');
    const reached = site.requests.slice(requestsBefore).map((request) => request.path);
    if (reached.length > 0) throw new Error(`offline, the server was still asked for ${reached}`);
  } finally {
    await context.close();
  }
}

// A site updated while a player plays: the new build waits, then takes over at the first "New
// game", and the old build's files leave the browser's storage with it.
export async function takeUpANewVersion(browser, site, firstDir, secondDir) {
  const context = await browser.newContext();
  try {
    site.serveFrom(firstDir);
    const page = await context.newPage();
    await page.goto(site.url);
    await firstFrame(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    // The first visit installs the page; from the next one the service worker serves it.
    await page.reload();
    await firstFrame(page);
    // The program's files, named by their content, of the build that runs.
    const programFiles = () => page.evaluate(() =>
      performance.getEntriesByType('resource').map((entry) => new URL(entry.name).pathname.split('/').pop())
        .filter((name) => /^vorblex-[0-9a-f]{16}\./.test(name)));
    const firstFiles = await programFiles();
    if (!(await page.evaluate(() => !!navigator.serviceWorker.controller))) {
      throw new Error('the service worker does not serve the page on the second visit');
    }
    site.serveFrom(secondDir);
    await page.reload();
    await firstFrame(page);
    await waitFor('the new version waiting', () => page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      return !!registration && !!registration.waiting;
    }), page, 30);
    await page.locator('#vorblex').focus();
    await tap(page, 'Escape');
    await waitFor('the end of the game', () => page.evaluate(() =>
      document.activeElement?.id === 'new-game'), page);
    await Promise.all([page.waitForEvent('load', { timeout: 20000 }), page.keyboard.press('Enter')]);
    await firstFrame(page);
    const secondFiles = await programFiles();
    const oldFiles = firstFiles.filter((name) => !secondFiles.includes(name));
    const state = await page.evaluate(async () => {
      const names = await caches.keys();
      const kept = [];
      for (const name of names) {
        const cache = await caches.open(name);
        for (const request of await cache.keys()) kept.push(new URL(request.url).pathname.split('/').pop());
      }
      return { names, kept, html: document.documentElement.outerHTML };
    });
    console.log(`after the first New game: caches [${state.names}], the old build's files ` +
                `${oldFiles.join(', ')}`);
    if (!state.html.includes('the second build')) {
      throw new Error('the first New game did not take up the waiting version');
    }
    if (state.names.length !== 1) throw new Error(`the browser keeps ${state.names.length} caches: ${state.names}`);
    const leftOver = oldFiles.filter((name) => state.kept.includes(name));
    if (leftOver.length > 0) throw new Error(`the old build's ${leftOver} are still kept`);
  } finally {
    await context.close();
    site.serveFrom(firstDir);
  }
}

// Every game pixel an even square on a touch screen whose size is no whole multiple of the
// frame: game columns of alternate white and black, shown, then read back from a screenshot in
// device pixels. Each white column's width (its white summed across the device pixels it
// touches) must be the same all across the frame, within a third of a device pixel, where the
// browser's nearest-pixel scaling would make some columns one device pixel and others two.
export async function expectEvenPixels(browser, url, { width, height, deviceScaleFactor }) {
  const context = await browser.newContext({
    viewport: { width, height }, isMobile: true, hasTouch: true, deviceScaleFactor,
  });
  try {
    const page = await context.newPage();
    await page.goto(url);
    await firstFrame(page);
    const Top = 100, Bottom = 400;
    await page.evaluate(([top, bottom]) => {
      const image = new ImageData(640, 480);
      for (let y = top; y < bottom; ++y) {
        for (let x = 0; x < 640; ++x) {
          const at = (y * 640 + x) * 4;
          const white = x % 2 === 0 ? 255 : 0;
          image.data.set([white, white, white, 255], at);
        }
      }
      window.vorblexTestHooks.showPicture(image);
    }, [Top, Bottom]);
    const box = await page.evaluate(() => document.getElementById('vorblex').getBoundingClientRect().toJSON());
    const shot = readPngBytes(await page.screenshot({ scale: 'device' }));
    const scale = box.width * deviceScaleFactor / 640;
    const row = Math.round((box.y + box.height * 250 / 480) * deviceScaleFactor);
    const left = box.x * deviceScaleFactor;
    const lightness = (x) => shot.rgb[(row * shot.width + x) * 3] / 255;
    const widths = [];
    for (let column = 2; column < 638; column += 2) {
      const from = Math.floor(left + (column - 0.5) * scale), to = Math.ceil(left + (column + 1.5) * scale);
      let white = 0;
      for (let x = from; x < to; ++x) white += lightness(x);
      widths.push(white);
    }
    const widest = Math.max(...widths), narrowest = Math.min(...widths);
    const mean = widths.reduce((sum, value) => sum + value, 0) / widths.length;
    console.log(`${width} x ${height} x ${deviceScaleFactor}: the canvas ${box.width} x ${box.height} CSS pixels, ` +
                `${scale.toFixed(3)} device pixels a game pixel; white columns ${narrowest.toFixed(2)} to ` +
                `${widest.toFixed(2)} device pixels wide (mean ${mean.toFixed(2)})`);
    if (widest - narrowest > 2 / 3) throw new Error('the game pixels are not even squares');
    if (width > height && box.height < 0.8 * height) {
      throw new Error(`sideways, the canvas takes ${box.height} of ${height} pixels of height`);
    }
  } finally {
    await context.close();
  }
}
