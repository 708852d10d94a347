// The page's sleeper learns the screen's beat from the refreshes the game wakes in, which are
// only some of them: the game wakes in a refresh only for a frame that changes the canvas or a
// key, so most spans between two noted refreshes are several refreshes long. A screen's beat
// learnt wrong wakes the game to read the keys too early or after its refresh. Each case notes
// refreshes of a screen at its rate, in spans of so many refreshes (0: the next refresh of a
// sleep that waited through several), and the refresh expected nearest a later time must be
// the screen's. node sleep-test.mjs
import { createSleeper, noteRefresh, refreshNear } from '../../src/kits/web/page/page-sleep.js';

const Cases = [
  // hz, spans between the refreshes noted, repeated
  [60, [1]],
  [60, [2, 3, 1, 7]],
  [60, [30, 60, 2]],
  [59.94, [60, 45, 3]],
  [75, [2, 0, 1, 5]],
  [120, [0, 2, 2, 2, 2]],
  [144, [0, 3, 2, 3, 2, 3]],
  [50, [0, 1, 4]],
];
// The first refresh seen is at an arbitrary moment; the screen's beat stays put from there.
const FirstRefreshMs = 1234.5;
const NotedRefreshes = 400;
// How far the expected refresh may be from the screen's: a fraction of the 4 ms the game is
// woken before it.
const ToleranceMs = 0.5;

function refreshTimes(hz, spans) {
  const periodMs = 1000 / hz;
  const noted = [];
  let index = 0;
  for (let i = 0; noted.length < NotedRefreshes; ++i) {
    const span = spans[i % spans.length];
    index += Math.max(span, 1);
    noted.push({ time: FirstRefreshMs + index * periodMs, backToBack: span === 0 });
  }
  return { periodMs, noted, lastIndex: index };
}

const failures = [];
for (const [hz, spans] of Cases) {
  const { periodMs, noted, lastIndex } = refreshTimes(hz, spans);
  const sleeper = createSleeper();
  noteRefresh(sleeper, FirstRefreshMs, false);
  for (const { time, backToBack } of noted) noteRefresh(sleeper, time, backToBack);
  // A frame due a second on, with no refresh seen meanwhile, a third of a refresh off one.
  const laterIndex = lastIndex + Math.round(hz);
  const dueAt = FirstRefreshMs + (laterIndex + 1 / 3) * periodMs;
  const expected = refreshNear(sleeper, dueAt);
  const actual = FirstRefreshMs + laterIndex * periodMs;
  if (Math.abs(expected - actual) > ToleranceMs) {
    failures.push(`${hz} Hz, spans ${spans.join(' ')}: beat ${sleeper.refreshMs.toFixed(3)} ms ` +
                  `(the screen's ${periodMs.toFixed(3)}), a refresh expected ` +
                  `${(expected - actual).toFixed(2)} ms off the screen's`);
  }
}
if (failures.length > 0) {
  console.log(failures.join('\n'));
  process.exit(1);
}
console.log(`${Cases.length} screens: the refresh nearest a frame is the screen's`);
