// A replay file chosen or dropped on the page is opened to be watched, and a link pasted into
// the address of an open page is a new page to watch. A file short enough to share becomes the
// page's address; a longer one is handed to the next load of the page in the browser's own
// storage, read back once and dropped, so that no file is ever too long to open.
import { LargestReplayBytes, linkTo } from './replay-links.js';

// Chat programs keep links of about this many characters whole.
const ShareableLinkCharacters = 2000;
const ChosenFileMarker = 'replay-file';
const Store = 'chosen-replay';

function openStore() {
  return new Promise((resolve, reject) => {
    const request = indexedDB.open('vorblex', 1);
    request.onupgradeneeded = () => request.result.createObjectStore(Store);
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

async function storeTransaction(mode, act) {
  const database = await openStore();
  try {
    return await new Promise((resolve, reject) => {
      const transaction = database.transaction(Store, mode);
      const request = act(transaction.objectStore(Store));
      transaction.oncomplete = () => resolve(request.result);
      transaction.onerror = () => reject(transaction.error);
    });
  } finally {
    database.close();
  }
}

function sayRefused(text) {
  const note = document.getElementById('choice-note');
  note.textContent = text;
  note.hidden = false;
}

async function watchFile(file) {
  if (file.size > LargestReplayBytes) {
    sayRefused(file.name + ' is too large for a replay (more than 16 MiB)');
    return;
  }
  const bytes = new Uint8Array(await file.arrayBuffer());
  const link = await linkTo(bytes);
  if (link.length <= ShareableLinkCharacters) {
    location.href = link;
    return;
  }
  try {
    await storeTransaction('readwrite', (store) => store.put(bytes, 'bytes'));
  } catch (error) {
    sayRefused(file.name + ' cannot be opened here: the browser would not keep it (' + error + ')');
    return;
  }
  location.href = location.href.split('#')[0] + '#' + ChosenFileMarker;
}

// Whether the page was opened to watch a chosen file.
export function openedWithChosenFile() {
  return location.hash === '#' + ChosenFileMarker;
}

// The chosen file's bytes, taken out of the browser's storage, or null when they are gone (the
// address was opened again later).
export async function takeChosenFile() {
  try {
    const bytes = await storeTransaction('readonly', (store) => store.get('bytes'));
    await storeTransaction('readwrite', (store) => store.delete('bytes'));
    return bytes || null;
  } catch (error) {
    console.warn('Vorblex: the chosen replay cannot be read back (' + error + ')');
    return null;
  }
}

export function listenForReplays() {
  const input = document.getElementById('replay-file');
  if (input) input.onchange = () => input.files.length > 0 && watchFile(input.files[0]);
  document.addEventListener('dragover', (event) => event.preventDefault());
  document.addEventListener('drop', (event) => {
    event.preventDefault();
    const file = event.dataTransfer && event.dataTransfer.files[0];
    if (file) watchFile(file);
  });
  window.addEventListener('hashchange', () => location.reload());
}
