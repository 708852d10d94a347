import { findChromium, launchChromium, servePage } from './browser.mjs';
import { playOnPhone } from './every-screen.mjs';
import { useReferences } from './canvas-checks.mjs';
useReferences('/tmp/page-ref');
const site = await servePage('/work/wt-page/build/web');
const browser = await launchChromium(findChromium());
const which = process.argv[2] || 'both';
try {
  if (which !== 'side') await playOnPhone(browser, site.url, { width: 390, height: 844, endBy: 'the stack reaching the top' });
  if (which !== 'up') await playOnPhone(browser, site.url, { width: 844, height: 390, endBy: 'holding Esc' });
} catch (e) { console.log('FAIL', e.message); }
await browser.close(); await site.close();
