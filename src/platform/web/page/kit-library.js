// The page's side of the web kit: the canvas, the keys, the sound and the note at the end.
// Linked into the program's JavaScript; every function here is one the kit calls.

mergeInto(LibraryManager.library, {
  // What the page keeps between calls. Emscripten writes this object out as data, so it holds
  // plain values only; the maps are made when the page opens.
  $VorblexPage: {
    canvas: null,
    context: null,
    image: null,
    codes: null,
    keptFromBrowser: null,
    audio: null,
    clips: [],
    // When each of the last frames was shown, for measuring the pacing from outside.
    presentTimes: [],
  },

  $vorblexOnKey__deps: ['$VorblexPage', '$vorblexWakeAudio'],
  $vorblexOnKey: function(event, down) {
    if (VorblexPage.keptFromBrowser.has(event.code)) event.preventDefault();
    if (down) vorblexWakeAudio();
    const code = VorblexPage.codes.get(event.code);
    if (code !== undefined) _vorblex_key_event(code, down ? 1 : 0);
  },

  $vorblexOnKeyDown__deps: ['$vorblexOnKey'],
  $vorblexOnKeyDown: function(event) { vorblexOnKey(event, true); },

  $vorblexOnKeyUp__deps: ['$vorblexOnKey'],
  $vorblexOnKeyUp: function(event) { vorblexOnKey(event, false); },

  $vorblexOnBlur: function() { _vorblex_release_keys(); },

  $vorblexOnPointerDown__deps: ['$VorblexPage', '$vorblexWakeAudio'],
  $vorblexOnPointerDown: function() {
    vorblexWakeAudio();
    VorblexPage.canvas.focus();
  },

  // Browsers start audio only after the player has done something on the page.
  $vorblexWakeAudio__deps: ['$VorblexPage'],
  $vorblexWakeAudio: function() {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    if (!VorblexPage.audio) VorblexPage.audio = new Context();
    // A resume still pending when the game ends and closes the audio fails, and that is fine.
    if (VorblexPage.audio.state === 'suspended') VorblexPage.audio.resume().catch(() => {});
  },

  // The canvas grows in whole steps of device pixels only, so no pixel is ever blurred.
  $vorblexFitCanvas__deps: ['$VorblexPage'],
  $vorblexFitCanvas: function() {
    const canvas = VorblexPage.canvas;
    const ratio = window.devicePixelRatio || 1;
    const room = Math.min(window.innerWidth * 0.95 * ratio / canvas.width,
                          (window.innerHeight - 160) * ratio / canvas.height);
    const step = Math.max(1, Math.floor(room));
    canvas.style.width = (canvas.width * step / ratio) + 'px';
    canvas.style.height = (canvas.height * step / ratio) + 'px';
  },

  vorblex_page_open__deps: ['$VorblexPage', '$vorblexOnKeyDown', '$vorblexOnKeyUp',
                            '$vorblexOnBlur', '$vorblexOnPointerDown', '$vorblexFitCanvas'],
  vorblex_page_open: function(title) {
    const page = VorblexPage;
    page.codes = new Map();
    // The game's own keys, and Space, would otherwise scroll the page or act as shortcuts.
    page.keptFromBrowser = new Set([
      'ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight', 'Enter', 'NumpadEnter', 'Escape',
      'KeyZ', 'KeyX', 'KeyC', 'Space',
    ]);
    page.canvas = document.getElementById('vorblex');
    page.context = page.canvas ? page.canvas.getContext('2d', {alpha: false}) : null;
    if (!page.context) {
      console.error('Vorblex: this page has no canvas to draw on');
      return -1;
    }
    document.title = UTF8ToString(title);
    page.canvas.addEventListener('keydown', vorblexOnKeyDown);
    page.canvas.addEventListener('keyup', vorblexOnKeyUp);
    page.canvas.addEventListener('blur', vorblexOnBlur);
    page.canvas.addEventListener('pointerdown', vorblexOnPointerDown);
    window.addEventListener('resize', vorblexFitCanvas);
    vorblexFitCanvas();
    page.canvas.focus();
    return 0;
  },

  vorblex_page_map_key__deps: ['$VorblexPage'],
  vorblex_page_map_key: function(webCode, length, code) {
    VorblexPage.codes.set(UTF8ToString(webCode, length), code);
  },

  vorblex_page_present__deps: ['$VorblexPage'],
  vorblex_page_present: function(rgba) {
    const page = VorblexPage;
    const canvas = page.canvas;
    const bytes = canvas.width * canvas.height * 4;
    // The view is made again only if the program's memory has moved.
    if (!page.image || page.image.data.buffer !== HEAPU8.buffer ||
        page.image.data.byteOffset !== rgba) {
      page.image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, bytes),
                                 canvas.width, canvas.height);
    }
    page.context.putImageData(page.image, 0, 0);
    page.presentTimes.push(performance.now());
    if (page.presentTimes.length > 3600) page.presentTimes.shift();
    Module['presentTimes'] = page.presentTimes;
  },

  vorblex_page_close__deps: ['$VorblexPage', '$vorblexOnKeyDown', '$vorblexOnKeyUp',
                             '$vorblexOnBlur', '$vorblexOnPointerDown'],
  vorblex_page_close: function() {
    const canvas = VorblexPage.canvas;
    canvas.removeEventListener('keydown', vorblexOnKeyDown);
    canvas.removeEventListener('keyup', vorblexOnKeyUp);
    canvas.removeEventListener('blur', vorblexOnBlur);
    canvas.removeEventListener('pointerdown', vorblexOnPointerDown);
    if (VorblexPage.audio) VorblexPage.audio.close();
    VorblexPage.audio = null;
    VorblexPage.clips = [];
  },

  vorblex_page_show_end: function(gameOver, score) {
    const note = document.getElementById('end-note');
    const again = document.getElementById('new-game');
    if (!note || !again) return;
    note.textContent = gameOver ? 'Game over: score ' + score : 'Quit';
    note.hidden = false;
    again.hidden = false;
    // A new game is a fresh load of the page: every value starts as the program expects.
    again.onclick = () => location.reload();
    // Enter still held from the game's last frame repeats; only a new press starts a game.
    again.onkeydown = (event) => {
      if (event.code !== 'Enter' && event.code !== 'NumpadEnter') return;
      event.preventDefault();
      if (!event.repeat) location.reload();
    };
    again.focus();
  },

  // A message to itself comes back after the waiting events, without the few milliseconds a
  // timer of 0 takes once timers nest.
  vorblex_page_yield: function() {
    return Asyncify.handleSleep((wakeUp) => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => wakeUp();
      channel.port2.postMessage(0);
    });
  },

  vorblex_page_random_words: function(words, count) {
    crypto.getRandomValues(HEAPU32.subarray(words >> 2, (words >> 2) + count));
  },

  vorblex_page_load_clip__deps: ['$VorblexPage'],
  vorblex_page_load_clip: function(fileName, clip, maxBytes, maxMs) {
    return Asyncify.handleAsync(async () => {
      const name = UTF8ToString(fileName);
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
        VorblexPage.clips[clip] = {buffer: buffer, voices: []};
        return lengthMs;
      } catch (error) {
        return refuse('cannot be played (' + error + ')');
      }
    });
  },

  vorblex_page_play_clip__deps: ['$VorblexPage'],
  vorblex_page_play_clip: function(clip, buffer) {
    const page = VorblexPage;
    const entry = page.clips[clip];
    // Before the first key the browser would not play anything, and nothing starts a sound then.
    if (!entry || !page.audio) return;
    const previous = entry.voices[buffer];
    if (previous) previous.stop();
    const source = page.audio.createBufferSource();
    source.buffer = entry.buffer;
    source.connect(page.audio.destination);
    source.start();
    entry.voices[buffer] = source;
  },
});
