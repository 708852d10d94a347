// The browser test: the page in headless Chromium shows the headless runner's frames, takes
// the game's keys, keeps its pace, and ends as the desktop game does.
// node page-test.mjs PAGE_DIR REFERENCE_DIR SECOND_PAGE_DIR
// REFERENCE_DIR holds the runner's title.png, option.png and play.png; SECOND_PAGE_DIR a second
// build of the page, as a site updated in place serves it.
import {
  exitWith, frameIntervals, percentile, runChromiumChecks, servePage,
} from './browser.mjs';
import {
  PlayScreenFixedAreas, canvasCounts, canvasPixels, expectCanvasShows, framesShown, readoutValue,
  tap, useReferences, waitFor,
} from './canvas-checks.mjs';
import {
  playOffline, playOnPhone, playWithBrokenGamepads, playWithGamepad, playWithoutLookingForPads,
  showLargeOnBigScreen,
  expectEvenPixels, takeUpANewVersion,
} from './every-screen.mjs';

const [pageDir, referenceDir, secondPageDir] = process.argv.slice(2);
useReferences(referenceDir);

const problems = [];

async function run(page, site) {
  const steps = [
    ['the page loads and the canvas has the focus', async () => {
      await page.goto(site.url);
      await waitFor('a first frame', () => page.evaluate(() => (vorblexTestHooks.presentTimes ?? []).length > 0), page);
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
    ['the focus going to a control that is not the game\'s: the game waits and lets go of a held key', async () => {
      const before = (await canvasCounts(page)).pieceLeft;
      await page.keyboard.down('ArrowRight');
      await page.waitForTimeout(40);
      await page.evaluate(() => document.getElementById('replay-file').focus({ preventScroll: true }));
      const shown = await framesShown(page);
      const still = await canvasPixels(page);
      await page.waitForTimeout(1000);
      const framesAway = (await framesShown(page)) - shown;
      if (framesAway > 2) throw new Error(`${framesAway} frames were shown while the player was away`);
      if (!still.equals(await canvasPixels(page))) throw new Error('the frame changed while the player was away');
      const note = await page.evaluate(() => {
        const away = document.getElementById('away');
        return away.hidden ? null : away.textContent;
      });
      if (note !== 'Click or press a key to play') throw new Error(`the note over the canvas is "${note}"`);
      await page.click('#away');
      await waitFor('play going on', async () => (await framesShown(page)) > shown + 30, page);
      // The time away must not count as slow frames: a second away in the readout's cycle
      // would show about FPS[30]. A busy machine moves it by a few frames (FPS[47.8] seen with a
      // Windows test running beside it), so the line is drawn well above 30, not at 50.
      let lowest = Infinity;
      for (const until = Date.now() + 2200; Date.now() < until;) {
        lowest = Math.min(lowest, Number(await readoutValue(page)));
        await page.waitForTimeout(100);
      }
      if (lowest < 40) throw new Error(`the readout dipped to FPS[${lowest}]`);
      const after = (await canvasCounts(page)).pieceLeft;
      await page.keyboard.up('ArrowRight');
      console.log(`Right held when the focus left: the piece's left edge went from x ${before} to x ${after}`);
      if (after > before + 20) throw new Error('Right stayed held after the focus left: the piece went on moving');
    }],
    ['a click on the empty page leaves the game running', async () => {
      const shown = await framesShown(page);
      await page.mouse.click(5, 595);
      await page.waitForTimeout(1000);
      const state = await page.evaluate(() => ({
        away: !document.getElementById('away').hidden, focused: document.activeElement?.id,
      }));
      const frames = (await framesShown(page)) - shown;
      console.log(`after the click: ${frames} frames in a second, the focus on "${state.focused}"`);
      if (state.away || frames < 30) throw new Error('the game stopped for a click on the empty page');
      if (state.focused !== 'vorblex') throw new Error(`the focus went to "${state.focused}"`);
    }],
    ['a hidden page that is shown again waits for a key', async () => {
      // As a browser does when another tab is brought forward and this one back: the page
      // hidden and the canvas losing the focus, then shown and the canvas focused again.
      const setHidden = (hidden) => page.evaluate((value) => {
        Object.defineProperty(document, 'hidden', { value, configurable: true });
        Object.defineProperty(document, 'visibilityState', { value: value ? 'hidden' : 'visible', configurable: true });
        document.dispatchEvent(new Event('visibilitychange'));
        const canvas = document.getElementById('vorblex');
        if (value) canvas.blur();
        else canvas.focus({ preventScroll: true });
      }, hidden);
      await setHidden(true);
      await page.waitForTimeout(300);
      await setHidden(false);
      const shown = await framesShown(page);
      await page.waitForTimeout(1000);
      const frames = (await framesShown(page)) - shown;
      const note = await page.evaluate(() => document.getElementById('away').hidden ? null
        : document.getElementById('away').textContent);
      if (frames > 2 || note === null) {
        throw new Error(`shown again, the page played ${frames} frames with the note "${note}"`);
      }
      await page.keyboard.press('ShiftLeft');
      await waitFor('play going on after a key', async () => (await framesShown(page)) > shown + 30, page);
    }],
    ['Enter shows the pause overlay', async () => {
      await tap(page, 'Enter');
      await waitFor('the pause overlay', async () => {
        const c = await canvasCounts(page);
        return c.white === 0 && c.darkenedWhite > 150000 && c.soundCaption > 1000 && c.soundMarker > 300;
      }, page);
    }],
    ['the game\'s keys and Space left the page where it was', async () => {
      await tap(page, 'Space');
      const scroll = await page.evaluate(() => [scrollX, scrollY]);
      if (scroll[0] !== 0 || scroll[1] !== 0) throw new Error(`the page scrolled to ${scroll}`);
    }],
    ['Full screen is reached by Shift+Tab from the canvas and pressed by Enter', async () => {
      await page.keyboard.press('Shift+Tab');
      const focused = await page.evaluate(() => document.activeElement?.id);
      if (focused !== 'fullscreen') throw new Error(`Shift+Tab from the canvas reached "${focused}"`);
      await page.keyboard.press('Enter');
      await waitFor('full screen', () => page.evaluate(() => document.fullscreenElement !== null), page);
      await page.evaluate(() => document.exitFullscreen());
      await page.locator('#vorblex').focus();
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
      const said = await page.evaluate(() => document.querySelector('[role="status"]').textContent);
      console.log(`${note}; the status region says "${said}"`);
      if (said !== note) throw new Error(`the status region says "${said}", not "${note}"`);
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

// The page's own run, watched for console errors, page errors and failed requests.
async function playThePage(browser, site) {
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
}

function everyRequestWasAnswered(browser, site) {
  for (const request of site.requests) {
    if (request.status !== 200) problems.push(`${request.path}: ${request.status}`);
  }
}

exitWith(() => runChromiumChecks({
  pageDir,
  title: 'the page was not clean',
  problems,
  checks: [
    ['the page on a desk: screens, a game, pausing, quitting, the sound', playThePage],
    ['a phone upright: a game by touch to its end, and the next', (browser, site) =>
      playOnPhone(browser, site.url, { width: 390, height: 844, endBy: 'the stack reaching the top' })],
    ['a phone sideways: a game by touch, quit by a held Esc, and the next', (browser, site) =>
      playOnPhone(browser, site.url, { width: 844, height: 390, endBy: 'holding Esc' })],
    ['1920 x 1080: the canvas at 2x, in view', (browser, site) => showLargeOnBigScreen(browser, site.url)],
    ['a phone at 390 x 844 x 3: every game pixel an even square', (browser, site) =>
      expectEvenPixels(browser, site.url, { width: 390, height: 844, deviceScaleFactor: 3 })],
    ['a tablet on its side at 1024 x 768 x 2: even squares, the canvas 80 % of the height',
      (browser, site) => expectEvenPixels(browser, site.url, { width: 1024, height: 768, deviceScaleFactor: 2 })],
    ['a gamepad plugged in after the page loaded plays', (browser, site) => playWithGamepad(browser, site.url)],
    ['a keyboard game has the browser poll no pads', (browser, site) =>
      playWithoutLookingForPads(browser, site.url)],
    ['gamepads that cannot be read: the keyboard plays', (browser, site) =>
      playWithBrokenGamepads(browser, site.url)],
    ['after one visit the page plays offline', playOffline],
    ['a new version takes over at the first New game', (browser, site) =>
      takeUpANewVersion(browser, site, pageDir, secondPageDir)],
    ['every request answered', everyRequestWasAnswered],
  ],
}));
