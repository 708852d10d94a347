// The page's side of replays: the game just played offered as a file and as a link, and a
// replay watched from a link, a chosen file or a dropped one. Linked into the program's
// JavaScript beside kit-library.js; every function here is one the program calls.

mergeInto(LibraryManager.library, {
  // What the page keeps between calls, plain values only (see kit-library.js).
  $VorblexReplay: {
    bytes: null,
    startedAt: null,
    // A decoded replay is never larger than the desktop's runner accepts.
    largestBytes: 16 * 1024 * 1024,
    // The speeds offered while watching, in the order of their buttons and of the keys 1 to 5.
    speeds: [['0.5', 0.5], ['1', 1], ['2', 2], ['4', 4], ['max', 0]],
  },

  $vorblexBase64Url: function(bytes) {
    let text = '';
    for (let at = 0; at < bytes.length; at += 0x8000) {
      text += String.fromCharCode(...bytes.subarray(at, at + 0x8000));
    }
    return btoa(text).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
  },

  // Raw DEFLATE through the browser's own compressor, so the page ships no compression code.
  $vorblexPipe: async function(bytes, transform, largestBytes) {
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
  },

  $vorblexAddressWithoutFragment: function() { return location.href.split('#')[0]; },

  $vorblexLinkTo__deps: ['$vorblexPipe', '$vorblexBase64Url', '$vorblexAddressWithoutFragment'],
  $vorblexLinkTo: async function(replayBytes) {
    const packed = await vorblexPipe(replayBytes, new CompressionStream('deflate-raw'), Infinity);
    return vorblexAddressWithoutFragment() + '#replay=' + vorblexBase64Url(packed);
  },

  $vorblexDecodeLink__deps: ['$VorblexReplay', '$vorblexPipe'],
  $vorblexDecodeLink: async function(data) {
    if (!/^[A-Za-z0-9_-]*$/.test(data) || data.length % 4 === 1) {
      throw new Error('it is not base64url');
    }
    const text = atob(data.replace(/-/g, '+').replace(/_/g, '/'));
    const packed = Uint8Array.from(text, (letter) => letter.charCodeAt(0));
    try {
      return await vorblexPipe(packed, new DecompressionStream('deflate-raw'),
                               VorblexReplay.largestBytes);
    } catch (error) {
      if (error.message.startsWith('it holds')) throw error;
      throw new Error('it is not raw DEFLATE data');
    }
  },

  // "#replay=DATA&speed=4": the data and the speed's name, or null without a replay.
  $vorblexReadFragment: function() {
    const parts = location.hash.replace(/^#/, '').split('&');
    const value = (name) => {
      const part = parts.find((p) => p.startsWith(name + '='));
      return part === undefined ? null : part.slice(name.length + 1);
    };
    const data = value('replay');
    return data === null ? null : { data, speed: value('speed') };
  },

  // The speed buttons and keys: the chosen one is pressed, the game's clock follows it.
  $vorblexChooseSpeed__deps: ['$VorblexReplay'],
  $vorblexChooseSpeed: function(name) {
    const speed = VorblexReplay.speeds.find(([known]) => known === name);
    if (!speed) return;
    _vorblex_set_pace(speed[1]);
    for (const button of document.querySelectorAll('#replay-speeds button')) {
      button.setAttribute('aria-pressed', String(button.dataset.speed === name));
    }
  },

  $vorblexShowSpeeds__deps: ['$VorblexReplay', '$vorblexChooseSpeed'],
  $vorblexShowSpeeds: function(initial) {
    const bar = document.getElementById('replay-speeds');
    if (!bar) return;
    bar.hidden = false;
    for (const button of bar.querySelectorAll('button')) {
      // The keyboard stays with the canvas, where Escape stops watching.
      button.onclick = () => {
        vorblexChooseSpeed(button.dataset.speed);
        document.getElementById('vorblex').focus({ preventScroll: true });
      };
    }
    window.addEventListener('keydown', (event) => {
      const index = ['Digit1', 'Digit2', 'Digit3', 'Digit4', 'Digit5'].indexOf(event.code);
      if (index >= 0 && !bar.hidden) vorblexChooseSpeed(VorblexReplay.speeds[index][0]);
    });
    vorblexChooseSpeed(initial || '1');
  },

  // A chosen or dropped file becomes the page's address, so what is watched can be shared.
  $vorblexWatchFile__deps: ['$VorblexReplay', '$vorblexLinkTo'],
  $vorblexWatchFile: async function(file) {
    if (file.size > VorblexReplay.largestBytes) {
      document.getElementById('end-note').textContent = file.name + ' is too large for a replay';
      document.getElementById('end-note').hidden = false;
      return;
    }
    location.href = await vorblexLinkTo(new Uint8Array(await file.arrayBuffer()));
  },

  $vorblexListenForReplays__deps: ['$vorblexWatchFile'],
  $vorblexListenForReplays: function() {
    const input = document.getElementById('replay-file');
    if (input) input.onchange = () => input.files.length > 0 && vorblexWatchFile(input.files[0]);
    document.addEventListener('dragover', (event) => event.preventDefault());
    document.addEventListener('drop', (event) => {
      event.preventDefault();
      const file = event.dataTransfer && event.dataTransfer.files[0];
      if (file) vorblexWatchFile(file);
    });
    // A link pasted into the address of an open page is a new page to watch.
    window.addEventListener('hashchange', () => location.reload());
  },

  // The note under the canvas, and a button that leaves watching for a game of one's own.
  $vorblexSayAndOfferAGame__deps: ['$vorblexAddressWithoutFragment'],
  $vorblexSayAndOfferAGame: function(verdict, detail) {
    const note = document.getElementById('end-note');
    const more = document.getElementById('replay-detail');
    const again = document.getElementById('new-game');
    const speeds = document.getElementById('replay-speeds');
    const loading = document.getElementById('status');
    if (speeds) speeds.hidden = true;
    // A replay refused before its first frame leaves no game to wait for.
    if (loading) loading.hidden = true;
    note.textContent = verdict;
    note.hidden = false;
    if (more) {
      more.textContent = detail;
      more.hidden = detail === '';
    }
    again.hidden = false;
    again.onclick = () => location.assign(vorblexAddressWithoutFragment());
    again.focus();
  },

  vorblex_page_replay_length__deps: ['$VorblexReplay', '$vorblexReadFragment',
                                     '$vorblexDecodeLink', '$vorblexShowSpeeds',
                                     '$vorblexListenForReplays', '$vorblexSayAndOfferAGame'],
  vorblex_page_replay_length: function() {
    return Asyncify.handleAsync(async () => {
      VorblexReplay.startedAt = new Date();
      vorblexListenForReplays();
      const fragment = vorblexReadFragment();
      if (fragment === null) return -1;
      try {
        VorblexReplay.bytes = await vorblexDecodeLink(fragment.data);
      } catch (error) {
        vorblexSayAndOfferAGame('This replay link cannot be decoded: ' + error.message, '');
        return -2;
      }
      vorblexShowSpeeds(fragment.speed);
      return VorblexReplay.bytes.length;
    });
  },

  vorblex_page_copy_replay__deps: ['$VorblexReplay'],
  vorblex_page_copy_replay: function(into) {
    HEAPU8.set(VorblexReplay.bytes, into);
    VorblexReplay.bytes = null;
  },

  vorblex_page_show_verdict__deps: ['$vorblexSayAndOfferAGame'],
  vorblex_page_show_verdict: function(verdict, detail) {
    vorblexSayAndOfferAGame(UTF8ToString(verdict), UTF8ToString(detail));
  },

  vorblex_page_offer_replay__deps: ['$VorblexReplay', '$vorblexLinkTo'],
  vorblex_page_offer_replay: function(file, fileLength, linkReplay, linkLength) {
    const offer = document.getElementById('replay-offer');
    if (!offer) return;
    const fileBytes = HEAPU8.slice(file, file + fileLength);
    const linkBytes = HEAPU8.slice(linkReplay, linkReplay + linkLength);
    const two = (number) => String(number).padStart(2, '0');
    const at = VorblexReplay.startedAt || new Date();
    const download = offer.querySelector('[data-action="download-replay"]');
    download.download = 'vorblex-' + at.getFullYear() + '-' + two(at.getMonth() + 1) + '-' +
                        two(at.getDate()) + '-' + two(at.getHours()) + two(at.getMinutes()) +
                        '.replay';
    download.href = URL.createObjectURL(new Blob([fileBytes], { type: 'text/plain' }));
    const link = offer.querySelector('[data-action="replay-link"]');
    const copy = offer.querySelector('[data-action="copy-link"]');
    const status = document.getElementById('copy-status');
    offer.hidden = false;
    // A board that serves this page offers to take the game (see the page's start-up).
    document.dispatchEvent(new CustomEvent('vorblex-game-recorded', { detail: fileBytes }));
    vorblexLinkTo(linkBytes).then((address) => {
      link.href = address;
      copy.onclick = () => navigator.clipboard.writeText(address).then(
        () => { status.textContent = 'Copied'; },
        () => { status.textContent = 'The browser refused: copy the link itself'; });
    });
  },
});
