// Measures what a first visit loads: the page opened in a fresh browser profile, until its
// service worker has installed and taken every file it keeps for playing offline. Each file
// the browser asked the server for is counted once, at its size on disk: the test server, like
// a plain static server, sends files as they are, uncompressed.
// node measure-load.mjs PAGE_DIR
import fs from 'node:fs';
import path from 'node:path';
import { findChromium, launchChromium, servePage } from './browser.mjs';

const [pageDir] = process.argv.slice(2);
const GoalBytes = 128 * 1024;

const site = await servePage(pageDir);
const browser = await launchChromium(findChromium());
try {
  const page = await browser.newPage();
  await page.goto(site.url);
  await page.waitForFunction(() => (window.vorblexTestHooks?.presentTimes ?? []).length > 0);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForTimeout(1000);
  const files = new Map();
  for (const request of site.requests) {
    if (request.status !== 200) continue;
    const name = request.path.slice(request.path.lastIndexOf('/') + 1) || 'index.html';
    files.set(name, fs.statSync(path.join(pageDir, name)).size);
  }
  const total = [...files.values()].reduce((sum, size) => sum + size, 0);
  for (const [name, size] of [...files].sort((a, b) => b[1] - a[1])) {
    console.log(`${name.padEnd(32)}${(size / 1024).toFixed(1).padStart(8)} KB`);
  }
  console.log(`a first visit loads ${files.size} files, ${(total / 1024).toFixed(1)} KB ` +
              `(goal ${GoalBytes / 1024} KB): ${(total / GoalBytes).toFixed(2)} of the goal`);
} finally {
  await browser.close();
  await site.close();
}
