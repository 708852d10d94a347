// A replay in a link: the replay's text compressed with raw DEFLATE, in base64url, after
// "#replay=" (or "#race="). The browser's own compressor does the work, so the page ships no
// compression code. A challenge's link holds only its seed.

// A decoded replay is never larger than the desktop's runner accepts.
export const LargestReplayBytes = 16 * 1024 * 1024;

function base64Url(bytes) {
  let text = '';
  for (let at = 0; at < bytes.length; at += 0x8000) {
    text += String.fromCharCode(...bytes.subarray(at, at + 0x8000));
  }
  return btoa(text).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

async function pipe(bytes, transform, largestBytes) {
  const reader = new Blob([bytes]).stream().pipeThrough(transform).getReader();
  const chunks = [];
  let total = 0;
  for (;;) {
    const { value, done } = await reader.read();
    if (done) break;
    total += value.length;
    if (total > largestBytes) {
      reader.cancel();
      throw new Error('it holds more than ' + largestBytes / 1048576 + ' MiB');
    }
    chunks.push(value);
  }
  const joined = new Uint8Array(total);
  let at = 0;
  for (const chunk of chunks) {
    joined.set(chunk, at);
    at += chunk.length;
  }
  return joined;
}

export function addressWithoutFragment() {
  return location.href.split('#')[0];
}

export async function linkTo(replayBytes) {
  const packed = await pipe(replayBytes, new CompressionStream('deflate-raw'), Infinity);
  return addressWithoutFragment() + '#replay=' + base64Url(packed);
}

// The replay's bytes; throws an Error whose message says why the data is not a replay link.
export async function decodeLink(data) {
  if (!/^[A-Za-z0-9_-]*$/.test(data) || data.length % 4 === 1) {
    throw new Error('it is not base64url');
  }
  const text = atob(data.replace(/-/g, '+').replace(/_/g, '/'));
  const packed = Uint8Array.from(text, (letter) => letter.charCodeAt(0));
  try {
    return await pipe(packed, new DecompressionStream('deflate-raw'), LargestReplayBytes);
  } catch (error) {
    if (error.message.startsWith('it holds')) throw error;
    throw new Error('it is not raw DEFLATE data');
  }
}

function fragmentValue(name) {
  const parts = location.hash.replace(/^#/, '').split('&');
  const part = parts.find((p) => p.startsWith(name + '='));
  return part === undefined ? null : part.slice(name.length + 1);
}

// "#replay=DATA&speed=4", or "#race=DATA" (the same data, raced rather than watched): the data,
// the speed's name, and whether it is a race; null without a replay.
export function readFragment() {
  const race = fragmentValue('race');
  if (race !== null) return { data: race, speed: null, race: true };
  const data = fragmentValue('replay');
  return data === null ? null : { data, speed: fragmentValue('speed'), race: false };
}

// "#challenge=SEED&day=YYYY-MM-DD": the seed's text as given and the day (null when none is
// named); null without a challenge.
export function readChallenge() {
  const seed = fragmentValue('challenge');
  return seed === null ? null : { seed, day: fragmentValue('day') };
}

// A challenge's seed is 16 hexadecimal digits, as a replay's challenge line holds it.
export function isChallengeSeed(text) {
  return /^[0-9a-fA-F]{16}$/.test(text);
}

export function challengeLink(seed) {
  return addressWithoutFragment() + '#challenge=' + seed.toLowerCase();
}

// The link of a replay (a "#replay=" link's data) raced rather than watched.
export function raceLink(data) {
  return addressWithoutFragment() + '#race=' + data;
}
