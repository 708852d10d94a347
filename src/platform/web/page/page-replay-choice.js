// A replay file chosen or dropped on the page is opened to be watched; a link pasted into the
// address of an open page is a new page to watch.
import { LargestReplayBytes, linkTo } from './replay-links.js';

async function watchFile(file) {
  if (file.size > LargestReplayBytes) {
    document.getElementById('end-note').textContent = file.name + ' is too large for a replay';
    document.getElementById('end-note').hidden = false;
    return;
  }
  location.href = await linkTo(new Uint8Array(await file.arrayBuffer()));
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
