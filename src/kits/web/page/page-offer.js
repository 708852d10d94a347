// The game just played, offered as a file to download and as a link to watch it.
import { linkTo } from './replay-links.js';

function fileName(startedAt) {
  const two = (number) => String(number).padStart(2, '0');
  const at = startedAt;
  return 'vorblex-' + at.getFullYear() + '-' + two(at.getMonth() + 1) + '-' + two(at.getDate()) +
         '-' + two(at.getHours()) + two(at.getMinutes()) + '.replay';
}

// fileBytes is the whole replay file; linkBytes the shortened replay the link carries. The link,
// once made.
export async function offerReplay(startedAt, fileBytes, linkBytes) {
  const offer = document.getElementById('replay-offer');
  if (!offer) return linkTo(linkBytes);
  const download = offer.querySelector('[data-action="download-replay"]');
  download.download = fileName(startedAt);
  download.href = URL.createObjectURL(new Blob([fileBytes], { type: 'text/plain' }));
  const link = offer.querySelector('[data-action="replay-link"]');
  const copy = offer.querySelector('[data-action="copy-link"]');
  const status = document.getElementById('copy-status');
  offer.hidden = false;
  const address = await linkTo(linkBytes);
  link.href = address;
  copy.onclick = () => navigator.clipboard.writeText(address).then(
    () => { status.textContent = 'Copied'; },
    () => { status.textContent = 'The browser refused: copy the link itself'; });
  return address;
}
