// The page's generator against the committed draws of the native runner: each row of the table
// (SEED N then the draws) seeds the page's generator and draws among 0..N as often.
// node generator-test.mjs PAGE_DIR DRAWS_FILE
import fs from 'node:fs';
import { findChromium, launchChromium, servePage } from './browser.mjs';

const [pageDir, drawsFile] = process.argv.slice(2);

async function main() {
  const executable = findChromium();
  if (!executable) {
    console.log('skipped: Chromium is not installed');
    return 77;
  }
  const rows = fs.readFileSync(drawsFile, 'utf8').split('\n').filter((line) => line !== '')
    .map((line) => line.split(' '));
  const site = await servePage(pageDir);
  const browser = await launchChromium(executable);
  let differing = [];
  try {
    const page = await browser.newPage();
    await page.goto(site.url);
    await page.waitForFunction(() => (window.vorblexTestHooks?.presentTimes ?? []).length > 0);
    differing = await page.evaluate((table) => table.flatMap(([seed, n, ...expected]) => {
      vorblexTestHooks.generatorSeed(parseInt(seed.slice(0, 8), 16), parseInt(seed.slice(8), 16));
      const drawn = expected.map(() => String(vorblexTestHooks.generatorUpTo(Number(n))));
      return drawn.join(' ') === expected.join(' ') ? [] : [`${seed} ${n}: ${drawn.join(' ')}`];
    }), rows);
  } finally {
    await browser.close();
    await site.close();
  }
  console.log(`${rows.length} rows of seeds and ranges, ${differing.length} differing in the page`);
  if (differing.length > 0) throw new Error(`the page draws otherwise:\n  ${differing.join('\n  ')}`);
  return 0;
}

main().then((status) => process.exit(status), (error) => {
  console.log(`FAIL: ${error.message}`);
  process.exit(1);
});
