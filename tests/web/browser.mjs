// The page served from a local folder and opened in headless Chromium, for the browser test and
// the pacing measurement.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { chromium } from 'playwright-core';

const ContentTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.wav': 'audio/wav',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

// Serves pageDir under /games/vorblex/, a subfolder as on a real site; every request is noted
// with the bytes sent for it. As the board does, a file with its compressed copy beside it
// (NAME.gz, made by the page's build) is sent compressed to a browser that takes gzip.
// replacements maps a file name to the bytes served in its place, as they are; the returned
// site's serveFrom(folder) puts another build of the page in place, as a site updated in place.
export async function servePage(firstPageDir, replacements = {}) {
  let pageDir = firstPageDir;
  const prefix = '/games/vorblex/';
  const requests = [];
  const server = http.createServer((request, response) => {
    const urlPath = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const relative = urlPath.startsWith(prefix) ? urlPath.slice(prefix.length) || 'index.html' : null;
    const file = relative && !relative.includes('..') ? path.join(pageDir, relative) : null;
    const compressed = file && !(relative in replacements) && takesGzip(request) &&
      fs.existsSync(file) && fs.existsSync(`${file}.gz`);
    const serve = (callback) => relative in replacements
      ? callback(null, replacements[relative])
      : fs.readFile(compressed ? `${file}.gz` : file ?? '', callback);
    serve((error, data) => {
      requests.push({ path: urlPath, status: error ? 404 : 200, bytes: error ? 0 : data.length });
      if (error) {
        response.writeHead(404);
        response.end();
        return;
      }
      const type = ContentTypes[path.extname(file)] ?? 'application/octet-stream';
      // As the board: the files named by their content are kept by the browser, so the service
      // worker's install takes them from its cache; every other file is asked for each time.
      const kept = /^vorblex-[0-9A-Za-z]+\.(js|wasm)$/.test(relative) && !(relative in replacements);
      const headers = {
        'Content-Type': type,
        'Cache-Control': kept ? 'public, max-age=31536000, immutable' : 'no-store',
        Vary: 'Accept-Encoding',
      };
      if (compressed) headers['Content-Encoding'] = 'gzip';
      response.writeHead(200, headers);
      response.end(data);
    });
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const url = `http://127.0.0.1:${server.address().port}${prefix}`;
  return {
    url,
    requests,
    serveFrom: (folder) => { pageDir = folder; },
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}

// Whether a request's Accept-Encoding takes gzip (browsers send "gzip, deflate, br, zstd").
function takesGzip(request) {
  return (request.headers['accept-encoding'] ?? '').split(',')
    .some((coding) => /^\s*gzip\s*(;\s*q=(?!0(\.0*)?\s*$).*)?$/i.test(coding));
}

export function findChromium() {
  const candidates = [process.env.CHROMIUM, '/usr/bin/chromium', '/usr/bin/chromium-browser'];
  return candidates.find((candidate) => candidate && fs.existsSync(candidate)) ?? null;
}

// Running as root needs --no-sandbox; the rest keep the browser from reaching the network.
export async function launchChromium(executablePath) {
  return chromium.launch({
    executablePath,
    args: [
      '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
    ],
  });
}

// The intervals between the frames the page has shown, in milliseconds.
export async function frameIntervals(page) {
  const times = await page.evaluate(() => vorblexTestHooks.presentTimes.slice());
  return times.slice(1).map((time, i) => time - times[i]);
}

export function percentile(values, fraction) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * fraction))];
}

// Ends a test script with what its main returned (0 passed, 77 skipped), or fails it with the
// reason it threw.
export function exitWith(main) {
  main().then((status) => process.exit(status), (error) => {
    console.log(`FAIL: ${error.message}`);
    process.exit(1);
  });
}

// Runs a test's checks in one headless Chromium against the page served from pageDir, each
// named as it starts and given the browser and the site; the problems they noted fail the
// test under its title. Without Chromium the test is skipped (77). VORBLEX_CHECKS, a regular
// expression, runs only the checks whose names it matches, while a check is being worked on.
export async function runChromiumChecks({ pageDir, title, checks, problems }) {
  const only = process.env.VORBLEX_CHECKS ? new RegExp(process.env.VORBLEX_CHECKS) : null;
  const executable = findChromium();
  if (!executable) {
    console.log('skipped: Chromium is not installed');
    return 77;
  }
  const site = await servePage(pageDir);
  const browser = await launchChromium(executable);
  try {
    for (const [name, check] of checks) {
      if (only && !only.test(name)) continue;
      const start = Date.now();
      console.log(`-- ${name}`);
      await check(browser, site);
      console.log(`   (${((Date.now() - start) / 1000).toFixed(1)} s)`);
    }
  } finally {
    await browser.close();
    await site.close();
  }
  if (problems.length > 0) throw new Error(`${title}:\n  ${problems.join('\n  ')}`);
  return 0;
}
