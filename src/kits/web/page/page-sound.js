// The game's sounds: fetched and decoded while the game runs, played once the player has done
// something on the page (browsers start audio only then).
export function createSound() {
  return { audio: null, clips: [] };
}

export function wakeAudio(sound) {
  const Context = window.AudioContext || window.webkitAudioContext;
  if (!Context) return;
  if (!sound.audio) sound.audio = new Context();
  // A resume still pending when the game ends and closes the audio fails, and that is fine.
  if (sound.audio.state === 'suspended') sound.audio.resume().catch(() => {});
}

export function closeAudio(sound) {
  if (sound.audio) sound.audio.close();
  sound.audio = null;
  sound.clips = [];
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
  source.start();
  entry.voices[buffer] = source;
}
