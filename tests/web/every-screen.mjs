// The page away from the desk: a phone played by touch, a large screen, a gamepad, and a visit
// played again offline. Each takes the browser and the served page's address, and throws on
// the first thing that is wrong.
import {
  PlayScreenFixedAreas, expectCanvasShows, framesShown, pieceBox, tap, waitFor,
} from './canvas-checks.mjs';

const CellPixels = 20;
const WellLeft = 100;

async function firstFrame(page) {
  await waitFor('a first frame', () => framesShown(page), page);
}

// Fingers on the touch screen through the browser's own touch input: each event lists every
// finger still down, so one can be lifted while another stays.
function touchScreen(page, cdp) {
  const fingers = new Map();
  const send = (type) => cdp.send('Input.dispatchTouchEvent', {
    type,
    touchPoints: [...fingers].map(([id, point]) => ({ id, x: point.x, y: point.y })),
  });
  const centreOf = (key) => page.evaluate((code) => {
    const box = document.querySelector(`[data-key="${code}"]`).getBoundingClientRect();
    return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
  }, key);
  return {
    async down(id, key) {
      fingers.set(id, await centreOf(key));
      await send('touchStart');
    },
    async up(id) {
      fingers.delete(id);
      await send(fingers.size > 0 ? 'touchMove' : 'touchEnd');
    },
    async tap(key) {
      await this.down(9, key);
      await page.waitForTimeout(40);
      await this.up(9);
      await page.waitForTimeout(200);
    },
  };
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
  if (layout.canvas.width < layout.width * 0.9) throw new Error('the canvas is not across the width');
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

export async function playOnPhone(browser, url) {
  const context = await browser.newContext({
    viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true, deviceScaleFactor: 3,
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

// A pad handed to the page through a stand-in for the browser's gamepad list; it is plugged
// in only once the page runs, as browsers show a pad only after one of its buttons is pressed.
const StandInPads = () => {
  window.standInPads = [];
  navigator.getGamepads = () => window.standInPads;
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

export async function playWithGamepad(browser, url) {
  const page = await browser.newPage();
  try {
    await page.addInitScript(StandInPads);
    await page.goto(url);
    await expectCanvasShows(page, 'title');
    await page.evaluate(() => window.standInPads.push({
      index: 0, connected: true, mapping: 'standard', axes: [0, 0, 0, 0],
      buttons: Array.from({ length: 17 }, () => ({ pressed: false, value: 0 })),
    }));
    const DpadDown = 13, Start = 9;
    await pressPadButton(page, DpadDown);
    await pressPadButton(page, Start);
    await expectCanvasShows(page, 'option');
  } finally {
    await page.close();
  }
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
