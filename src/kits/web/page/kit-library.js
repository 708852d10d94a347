// The page's side of the web kit: the canvas, the keys, the gamepads, the sound and the note at
// the end.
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
    // When each of the last frames was shown, for measuring the pacing from outside, and how
    // many of them changed the canvas.
    presentTimes: [],
    puts: 0,
    // The pads read in the last frame, by their browser number; and whether reading them works.
    padsSeen: null,
    padsBroken: false,
    // Wakes the game's sleep once the player is back.
    wakeGame: null,
  },

  $vorblexOnKey__deps: ['$VorblexPage', '$vorblexWakeAudio', '$vorblexShowTouch'],
  $vorblexOnKey: function(event, down) {
    if (VorblexPage.keptFromBrowser.has(event.code)) event.preventDefault();
    if (down) vorblexWakeAudio();
    if (down) vorblexShowTouch(false);
    const code = VorblexPage.codes.get(event.code);
    if (code !== undefined) _vorblex_key_event(code, down ? 1 : 0);
  },

  $vorblexOnKeyDown__deps: ['$vorblexOnKey'],
  $vorblexOnKeyDown: function(event) { vorblexOnKey(event, true); },

  $vorblexOnKeyUp__deps: ['$vorblexOnKey'],
  $vorblexOnKeyUp: function(event) { vorblexOnKey(event, false); },

  $vorblexOnPointerDown__deps: ['$VorblexPage', '$vorblexWakeAudio'],
  $vorblexOnPointerDown: function() {
    vorblexWakeAudio();
    VorblexPage.canvas.focus({preventScroll: true});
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

  vorblex_page_open__deps: ['$VorblexPage', '$vorblexOnKeyDown', '$vorblexOnKeyUp',
                            '$vorblexOnPointerDown', '$vorblexStartLayout', '$vorblexStartTouch',
                            '$vorblexStartAway', '$vorblexNameKeys'],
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
    // Keys reach the game from the canvas and from its own buttons around it.
    page.game = document.getElementById('game') || page.canvas;
    page.game.addEventListener('keydown', vorblexOnKeyDown);
    page.game.addEventListener('keyup', vorblexOnKeyUp);
    page.canvas.addEventListener('pointerdown', vorblexOnPointerDown);
    vorblexStartLayout();
    vorblexStartTouch();
    vorblexNameKeys();
    page.canvas.focus({preventScroll: true});
    vorblexStartAway();
    return 0;
  },

  vorblex_page_map_key__deps: ['$VorblexPage'],
  vorblex_page_map_key: function(webCode, length, code) {
    VorblexPage.codes.set(UTF8ToString(webCode, length), code);
  },

  vorblex_page_present__deps: ['$VorblexPage', '$vorblexStartOffline'],
  vorblex_page_present: function(rgba) {
    const page = VorblexPage;
    page.presentTimes.push(performance.now());
    if (page.presentTimes.length > 3600) page.presentTimes.shift();
    Module['presentTimes'] = page.presentTimes;
    if (!rgba) return;
    const canvas = page.canvas;
    const bytes = canvas.width * canvas.height * 4;
    // The view is made again only if the program's memory has moved.
    if (!page.image || page.image.data.buffer !== HEAPU8.buffer ||
        page.image.data.byteOffset !== rgba) {
      page.image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, bytes),
                                 canvas.width, canvas.height);
    }
    page.context.putImageData(page.image, 0, 0);
    Module['puts'] = ++page.puts;
    const loading = document.getElementById('status');
    if (page.puts !== 1) return;
    if (loading) loading.hidden = true;
    // Only once the game shows, so that installing never slows its start.
    vorblexStartOffline();
  },

  vorblex_page_close__deps: ['$VorblexPage', '$vorblexOnKeyDown', '$vorblexOnKeyUp',
                             '$vorblexOnPointerDown', '$vorblexStopAway', '$vorblexStopTouch'],
  vorblex_page_close: function() {
    const page = VorblexPage;
    page.game.removeEventListener('keydown', vorblexOnKeyDown);
    page.game.removeEventListener('keyup', vorblexOnKeyUp);
    page.canvas.removeEventListener('pointerdown', vorblexOnPointerDown);
    vorblexStopAway();
    vorblexStopTouch();
    if (VorblexPage.audio) VorblexPage.audio.close();
    VorblexPage.audio = null;
    VorblexPage.clips = [];
  },

  vorblex_page_show_end__deps: ['$vorblexNewGame'],
  vorblex_page_show_end: function(gameOver, score) {
    const note = document.getElementById('end-note');
    const again = document.getElementById('new-game');
    if (!note || !again) return;
    note.textContent = gameOver ? 'Game over: score ' + score : 'Quit';
    note.hidden = false;
    again.hidden = false;
    // A new game is a fresh load of the page: every value starts as the program expects. A
    // new version of the page waiting to be used takes over here, between games.
    again.onclick = () => vorblexNewGame();
    // Enter still held from the game's last frame repeats; only a new press starts a game.
    again.onkeydown = (event) => {
      if (event.code !== 'Enter' && event.code !== 'NumpadEnter') return;
      event.preventDefault();
      if (!event.repeat) vorblexNewGame();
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

  // Sleeps until the player is back; the page wakes it from vorblexComeBack.
  vorblex_page_wait_for_player__deps: ['$VorblexPage'],
  vorblex_page_wait_for_player: function() {
    return Asyncify.handleSleep((wakeUp) => { VorblexPage.wakeGame = wakeUp; });
  },

  // Pads are read, not listened to: a browser shows a pad only after one of its buttons is
  // pressed, so one that appears or leaves at any time is simply there or not at the next read.
  vorblex_page_read_gamepads__deps: ['$VorblexPage', '$vorblexShowTouch'],
  vorblex_page_read_gamepads: function() {
    const page = VorblexPage;
    if (page.padsBroken || !navigator.getGamepads) return;
    let pads;
    try {
      pads = navigator.getGamepads() || [];
    } catch (error) {
      page.padsBroken = true;
      console.warn('Vorblex: gamepads cannot be read; the keyboard still plays (' + error + ')');
      return;
    }
    const seen = new Set();
    for (const pad of pads) {
      // Only the standard layout says which button is which.
      if (!pad || pad.connected === false || pad.mapping !== 'standard') continue;
      let buttons = 0;
      pad.buttons.forEach((button, index) => {
        if (index < 32 && (button.pressed || button.value > 0.5)) buttons |= 1 << index;
      });
      const x = pad.axes[0] || 0, y = pad.axes[1] || 0;
      if (buttons !== 0 || Math.abs(x) > 0.5 || Math.abs(y) > 0.5) vorblexShowTouch(false);
      seen.add(pad.index);
      _vorblex_gamepad_state(pad.index, buttons >>> 0, x, y);
    }
    for (const index of page.padsSeen || []) {
      if (!seen.has(index)) _vorblex_gamepad_gone(index);
    }
    page.padsSeen = seen;
  },

  vorblex_page_random_words: function(words, count) {
    crypto.getRandomValues(HEAPU32.subarray(words >> 2, (words >> 2) + count));
  },

  // The clip is fetched and decoded while the game runs; the game hears of it when it is ready.
  vorblex_page_load_clip__deps: ['$VorblexPage'],
  vorblex_page_load_clip: function(fileName, clip, maxBytes, maxMs) {
    const name = UTF8ToString(fileName);
    const refuse = (reason) => {
      console.warn('Vorblex: playing without sound: ' + name + ' ' + reason);
      return -1;
    };
    const load = async () => {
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
    };
    load().then((lengthMs) => _vorblex_clip_ready(clip, lengthMs));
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
