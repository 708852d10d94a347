// Measures what a first visit loads: the page opened in a fresh browser profile, until its
// service worker has installed and taken every file it keeps for playing offline. Each file the
// browser asked the server for is counted once, both as sent (the test server, like the board,
// sends a file's compressed copy to a browser that takes gzip) and at its size on disk.
// node measure-load.mjs PAGE_DIR
import fs from 'node:fs';
import path from 'node:path';
import { findChromium, launchChromium, servePage } from './browser.mjs';

const [pageDir] = process.argv.slice(2);
const GoalBytes = 128 * 1024;

const kilobytes = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;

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
    files.set(name, { sent: request.bytes, raw: fs.statSync(path.join(pageDir, name)).size });
  }
  const sum = (key) => [...files.values()].reduce((total, file) => total + file[key], 0);
  console.log(`${'file'.padEnd(32)}${'sent'.padStart(10)}${'on disk'.padStart(11)}`);
  for (const [name, file] of [...files].sort((a, b) => b[1].raw - a[1].raw)) {
    console.log(`${name.padEnd(32)}${kilobytes(file.sent).padStart(10)}${kilobytes(file.raw).padStart(11)}`);
  }
  const sent = sum('sent'), raw = sum('raw');
  console.log(`a first visit loads ${files.size} files: ${kilobytes(sent)} sent ` +
              `(goal ${GoalBytes / 1024} KB: ${(sent / GoalBytes).toFixed(2)} of it), ${kilobytes(raw)} on disk`);
  // The service worker's install asks again for what the page loaded but the files named by
  // their content, which the browser's cache holds.
  const answered = site.requests.filter((request) => request.status === 200);
  const asked = answered.reduce((total, request) => total + request.bytes, 0);
  console.log(`asked for ${answered.length} times in all: ${kilobytes(asked)} sent`);
} finally {
  await browser.close();
  await site.close();
}
