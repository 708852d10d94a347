// A game played in the page by scripted keys until it is over, for the browser tests.
import fs from 'node:fs';
import path from 'node:path';

// Each piece is turned, moved and hard-dropped: spread across the well, the pieces clear rows
// now and then, so the game usually ends with a score above 0 within a minute.
const Placements = [[-4, 0], [-2, 0], [0, 0], [2, 0], [4, 0], [-4, 1], [-1, 1], [1, 1], [3, 1], [5, 1]];
const MostPieces = 300;

async function tap(page, key) {
  await page.keyboard.down(key);
  await page.waitForTimeout(30);
  await page.keyboard.up(key);
  await page.waitForTimeout(40);
}

async function placePiece(page, [shift, turns]) {
  for (let turn = 0; turn < turns; ++turn) await tap(page, 'KeyX');
  for (let step = 0; step < Math.abs(shift); ++step) await tap(page, shift < 0 ? 'ArrowLeft' : 'ArrowRight');
  await tap(page, 'ArrowUp');
}

// Opens the page at `address`, starts a game and plays it out; the score it ends with. A game
// that does not end leaves its last frame in captureDir.
export async function playAGame(page, address, captureDir) {
  await page.goto(address);
  await page.waitForFunction(() => (window.vorblexTestHooks?.presentTimes ?? []).length > 0);
  await page.locator('#vorblex').focus();
  await page.keyboard.press('ShiftLeft');
  await page.keyboard.press('Enter');
  const note = page.locator('#end-note');
  for (let piece = 0; !(await note.isVisible()); ++piece) {
    if (piece > MostPieces) {
      const capture = path.join(captureDir, 'unended-game.png');
      fs.writeFileSync(capture, await page.locator('#vorblex').screenshot());
      throw new Error(`the scripted game did not end; its last frame is ${capture}`);
    }
    await placePiece(page, Placements[piece % Placements.length]);
  }
  const ending = await note.textContent();
  const score = /^Game over: score (\d+)$/.exec(ending);
  if (!score) throw new Error(`the game ended with "${ending}"`);
  return Number(score[1]);
}
