// Submitting a game to this board, from the board's own page and from the game page it serves:
// the player's name and its claim kept in this browser, the replay sent exactly as it was
// recorded, and the board's answer said in plain words. The board plays the game again itself;
// nothing here tells it a score.

// The API lives beside this file, wherever the board is mounted.
const GamesAddress = new URL('api/games', import.meta.url);
const BoardAddress = new URL('./', import.meta.url);
const NameKey = 'vorblex-board-name';
const ClaimsKey = 'vorblex-board-claims';

// Storage can be switched off or full; the page then works for this visit only.
function readStored(key, fallback) {
  try {
    const text = localStorage.getItem(key);
    return text === null ? fallback : JSON.parse(text);
  } catch {
    return fallback;
  }
}

function writeStored(key, value) {
  try {
    localStorage.setItem(key, JSON.stringify(value));
    return true;
  } catch {
    return false;
  }
}

// The board compares names trimmed and in NFC, so the claims are kept by that form too.
function normalName(name) { return name.trim().normalize('NFC'); }

export function storedName() {
  const name = readStored(NameKey, '');
  return typeof name === 'string' ? name : '';
}

// Claims by name: a player may use more than one name from the same browser.
function storedClaims() {
  const claims = readStored(ClaimsKey, {});
  return claims && typeof claims === 'object' ? claims : {};
}

export function hasClaim(name) {
  return Object.hasOwn(storedClaims(), normalName(name));
}

function keepClaim(name, claim) {
  return writeStored(ClaimsKey, { ...storedClaims(), [name]: claim });
}

async function answerOf(response) {
  try {
    return await response.json();
  } catch {
    return {};
  }
}

function waitWords(response) {
  const seconds = Number(response.headers.get('Retry-After'));
  return seconds > 0 ? ` Try again in ${seconds} second${seconds === 1 ? '' : 's'}.` : '';
}

// What the player reads for each answer of the board. `error` is the board's own sentence
// (for a refused game, the runner's verdict with its frame or line).
function refusalWords(status, answer, response, sentClaim) {
  const said = typeof answer.error === 'string' ? answer.error : `status ${status}`;
  switch (status) {
    case 400:
      return `The board refused the name: ${said}.`;
    case 403:
      return sentClaim
        ? 'This name belongs to another player; the claim kept in this browser is not its claim. Choose another name.'
        : 'This name belongs to another player. Choose another name.';
    case 413:
    case 422:
      return `The board refused this game: ${said}.`;
    case 429:
    case 503:
      return `The board is busy: ${said}.${waitWords(response)}`;
    default:
      return `The board could not take this game: ${said}.`;
  }
}

function acceptedWords(status, game, claimKept) {
  const place = `rank ${game.rank}, score ${game.score}`;
  let words = status === 201 ? `On the board: ${place}.`
                             : `This game was already on the board, under the name ${game.name}: ${place}.`;
  if (game.day) words += ` It counts for the challenge of ${game.day}: rank ${game.dayRank} of the day.`;
  else if (game.dayRefused) words += ` It counts for no day's challenge: ${game.dayRefused}.`;
  if (game.claim && claimKept) words += ` The name ${game.name} is yours in this browser.`;
  if (game.claim && !claimKept) {
    words += ` This browser cannot keep the name's claim; to use ${game.name} again, keep it: ${game.claim}`;
  }
  return words;
}

// Sends one replay under a name. The outcome: { accepted, words, game } where game is the
// board's entry when accepted.
export async function submitReplay(bytes, name) {
  const wanted = normalName(name);
  const claim = storedClaims()[wanted];
  const headers = { 'Content-Type': 'text/plain; charset=utf-8',
                    'X-Vorblex-Name': encodeURIComponent(wanted) };
  if (typeof claim === 'string') headers['X-Vorblex-Claim'] = encodeURIComponent(claim);
  writeStored(NameKey, wanted);
  let response;
  try {
    response = await fetch(GamesAddress, { method: 'POST', headers, body: bytes });
  } catch {
    return { accepted: false, words: 'The board could not be reached. Check the connection and try again.' };
  }
  const answer = await answerOf(response);
  if (response.status !== 200 && response.status !== 201) {
    return { accepted: false, words: refusalWords(response.status, answer, response, Boolean(claim)) };
  }
  const claimKept = answer.claim ? keepClaim(answer.name, answer.claim) : true;
  return { accepted: true, words: acceptedWords(response.status, answer, claimKept), game: answer };
}

function element(tag, properties = {}, ...children) {
  const made = Object.assign(document.createElement(tag), properties);
  made.append(...children);
  return made;
}

// A name field, a submit button and a status line, built into `container`. `replay` gives the
// bytes to send, or a sentence saying why there are none; `accepted` hears of every success.
export function mountSubmitForm(container, { button = 'Submit to the board', replay, accepted = () => {} }) {
  const nameField = element('input', { id: 'board-name', name: 'name', autocomplete: 'nickname',
                                       required: true, spellcheck: false, value: storedName() });
  const send = element('button', { type: 'submit' }, button);
  const status = element('p', { id: 'board-status', className: 'board-status' });
  status.setAttribute('role', 'status');
  const form = element('form', { className: 'board-submit' },
                       element('label', { htmlFor: 'board-name' }, 'Your name '), nameField, ' ', send);
  form.addEventListener('submit', async (event) => {
    event.preventDefault();
    status.textContent = '';
    const bytes = await replay();
    if (typeof bytes === 'string') {
      status.textContent = bytes;
      return;
    }
    send.disabled = true;
    status.textContent = 'The board is playing the game again…';
    try {
      const outcome = await submitReplay(bytes, nameField.value);
      status.textContent = outcome.words;
      if (outcome.accepted) accepted(outcome.game);
    } finally {
      send.disabled = false;
    }
  });
  container.append(form, status);
  return { form, status, nameField };
}

// The game page's part: the form, shown once a game has been played; the function it returns
// takes each game's replay file as it ends.
export function offerGameSubmission(container) {
  let recorded = null;
  // Once the game is on the board the form has done its work: on a phone's small screen its
  // lines are better left to the outcome.
  const { form, status } = mountSubmitForm(container, {
    replay: () => recorded ?? 'No game has been played yet.',
    accepted: () => {
      form.hidden = true;
      status.append(' ', element('a', { href: BoardAddress.href }, 'See the board'));
    },
  });
  return (fileBytes) => {
    recorded = fileBytes;
    container.hidden = false;
  };
}
