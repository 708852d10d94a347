// The game's sounds: fetched and decoded while the game runs, played once the player has done
// something on the page (browsers start audio only then).
// The audio runs only while a sound plays: a running audio context mixes silence all the time,
// which costs a browser a few per cent of a core.
export function createSound() {
  return { audio: null, clips: [], playing: 0, allowed: false };
}

// A resume or a suspend still pending when the game ends and closes the audio fails, and that
// is fine.
function resumeAudio(sound) {
  if (sound.audio.state === 'suspended') sound.audio.resume().catch(() => {});
}

function restAudio(sound) {
  if (sound.playing === 0 && sound.audio && sound.audio.state === 'running') {
    sound.audio.suspend().catch(() => {});
  }
}

// Called at each key press and touch: the browser lets the page start its audio only after one.
// Once allowed, it rests again at once, ready for the first sound.
export function wakeAudio(sound) {
  const Context = window.AudioContext || window.webkitAudioContext;
  if (!Context || sound.allowed) return;
  if (!sound.audio) sound.audio = new Context();
  const audio = sound.audio;
  audio.resume().then(() => {
    if (sound.audio !== audio) return;
    sound.allowed = true;
    restAudio(sound);
  }, () => {});
}

export function closeAudio(sound) {
  if (sound.audio) sound.audio.close();
  sound.audio = null;
  sound.clips = [];
  sound.playing = 0;
  sound.allowed = false;
}

// The clip's length in milliseconds once it is decoded, or -1 when it cannot be played (the
// console says why).
export async function loadClip(sound, name, clip, maxBytes, maxMs) {
  const refuse = (reason) => {
    console.warn('Vorblex: playing without sound: ' + name + ' ' + reason);
    return -1;
  };
  try {
    const response = await fetch(name);
    if (!response.ok) return refuse('could not be loaded (HTTP ' + response.status + ')');
    const declared = Number(response.headers.get('Content-Length') || 0);
    if (declared > maxBytes) return refuse('is too large');
    const bytes = await response.arrayBuffer();
    if (bytes.byteLength > maxBytes) return refuse('is too large');
    // Decoding needs no running audio, so it happens before the player's first key.
    const decoder = new OfflineAudioContext(1, 1, 44100);
    const buffer = await decoder.decodeAudioData(bytes);
    const lengthMs = buffer.duration * 1000;
    if (lengthMs > maxMs) return refuse('lasts longer than ' + maxMs / 1000 + ' s');
    sound.clips[clip] = { buffer, voices: [] };
    return lengthMs;
  } catch (error) {
    return refuse('cannot be played (' + error + ')');
  }
}

export function playClip(sound, clip, buffer) {
  const entry = sound.clips[clip];
  // Before the first key the browser would not play anything, and nothing starts a sound then.
  if (!entry || !sound.audio) return;
  const previous = entry.voices[buffer];
  if (previous) previous.stop();
  const source = sound.audio.createBufferSource();
  source.buffer = entry.buffer;
  source.connect(sound.audio.destination);
  source.onended = () => {
    --sound.playing;
    restAudio(sound);
  };
  ++sound.playing;
  resumeAudio(sound);
  source.start();
  entry.voices[buffer] = source;
}
