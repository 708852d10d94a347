// The board's page: the rankings, a page of games at a time with names always shown as text,
// and a replay file chosen or dropped here submitted to the board.
import { mountSubmitForm } from './board-submit.js';

const PageSize = 50;
// One tab per ranking; each is an address of the API that answers like GET /api/games. The
// day's ranking also shows what the board promised and revealed for the day.
const Rankings = [
  { title: 'All time', address: 'api/games' },
  { title: 'Today', address: 'api/days/today/games', day: 'api/days/today', hash: '#today' },
];
const LargestReplayBytes = 1024 * 1024;

const state = { ranking: Rankings[0], shown: 0, newGameId: null, file: null };

const DateFormat = new Intl.DateTimeFormat(undefined, { year: 'numeric', month: 'short', day: 'numeric' });
const UntilFormat = new Intl.DateTimeFormat(undefined, { dateStyle: 'medium', timeStyle: 'short' });

function cell(className, ...content) {
  const td = document.createElement('td');
  td.className = className;
  td.append(...content);
  return td;
}

function rowOf(game) {
  const row = document.createElement('tr');
  row.dataset.id = game.id;
  if (game.id === state.newGameId) row.className = 'new';
  const date = document.createElement('time');
  date.dateTime = game.date;
  const when = new Date(game.date);
  date.textContent = Number.isNaN(when.getTime()) ? game.date : DateFormat.format(when);
  const watch = document.createElement('a');
  watch.href = game.watch;
  watch.textContent = 'Watch';
  watch.setAttribute('aria-label', `Watch the game of ${game.name}, score ${game.score}`);
  // textContent: a name is never read as markup.
  row.append(cell('rank', String(game.rank)), cell('name', game.name),
             cell('score', String(game.score)), cell('date', date), cell('watch', watch));
  return row;
}

function say(note, words) {
  note.textContent = words;
  note.hidden = words === '';
}

async function showMore() {
  const list = document.getElementById('ranking');
  const more = document.getElementById('more');
  const note = document.getElementById('ranking-note');
  const address = new URL(state.ranking.address, document.baseURI);
  address.searchParams.set('limit', PageSize);
  address.searchParams.set('offset', state.shown);
  more.disabled = true;
  try {
    const response = await fetch(address);
    if (!response.ok) throw new Error(`status ${response.status}`);
    const board = await response.json();
    list.append(...board.games.map(rowOf));
    state.shown += board.games.length;
    more.hidden = state.shown >= board.total;
    say(note, state.shown === 0 ? 'No game on this board yet: be the first.' : '');
  } catch (error) {
    say(note, `The ranking could not be read (${error.message}). Reload the page to try again.`);
  } finally {
    more.disabled = false;
  }
}

// Today's challenge: its seed (to play it), and its key and commitment, so that anyone can
// check the seed is the one promised: SHA-256 of the key is the commitment shown the days before.
async function showDay(ranking) {
  const note = document.getElementById('day-note');
  if (!ranking.day) {
    note.hidden = true;
    return;
  }
  note.hidden = false;
  note.textContent = 'Reading today\'s challenge…';
  try {
    const response = await fetch(new URL(ranking.day, document.baseURI));
    if (!response.ok) throw new Error(`status ${response.status}`);
    const day = await response.json();
    const play = document.createElement('a');
    play.href = `play/#challenge=${day.seed}`;
    play.textContent = 'Play it';
    const code = (text) => {
      const element = document.createElement('code');
      element.textContent = text;
      return element;
    };
    const until = new Date(day.submitUntil);
    note.replaceChildren(
      `The challenge of ${day.day} (UTC): the same pieces for everyone, seed `, code(day.seed),
      '. ', play, `. Its games are taken until ${Number.isNaN(until.getTime()) ? day.submitUntil : `${UntilFormat.format(until)} (your time)`}. `,
      'Its key ', code(day.key), ' has the SHA-256 ', code(day.commitment),
      ', the commitment this board showed before the day.');
  } catch (error) {
    note.textContent = `Today's challenge could not be read (${error.message}).`;
  }
}

function showRanking(ranking) {
  showDay(ranking);
  state.ranking = ranking;
  state.shown = 0;
  document.getElementById('ranking').replaceChildren();
  for (const tab of document.querySelectorAll('[role=tab]')) {
    const chosen = tab.textContent === ranking.title;
    tab.setAttribute('aria-selected', String(chosen));
    if (chosen) document.getElementById('ranking-panel').setAttribute('aria-labelledby', tab.id);
  }
  return showMore();
}

function makeTabs() {
  const tabs = document.getElementById('ranking-tabs');
  for (const [index, ranking] of Rankings.entries()) {
    const tab = document.createElement('button');
    tab.type = 'button';
    tab.id = `ranking-tab-${index}`;
    tab.setAttribute('role', 'tab');
    tab.setAttribute('aria-controls', 'ranking-panel');
    tab.textContent = ranking.title;
    tab.onclick = () => showRanking(ranking);
    tabs.append(tab);
  }
}

function chooseFile(file, status) {
  state.file = file;
  status.textContent = file ? `${file.name} is ready: press Submit.` : '';
}

async function chosenReplay() {
  if (!state.file) return 'Choose a replay file first, or drop one on this page.';
  if (state.file.size > LargestReplayBytes) return `${state.file.name} is larger than 1 MiB, more than any game.`;
  return new Uint8Array(await state.file.arrayBuffer());
}

// A file dropped anywhere on the page is the one to submit; the drop area lights up meanwhile.
function listenForFiles(status) {
  const input = document.getElementById('replay-file');
  const drop = document.getElementById('drop');
  input.addEventListener('change', () => chooseFile(input.files[0] ?? null, status));
  document.addEventListener('dragover', (event) => {
    event.preventDefault();
    drop.classList.add('over');
  });
  document.addEventListener('dragleave', (event) => {
    if (event.relatedTarget === null) drop.classList.remove('over');
  });
  document.addEventListener('drop', (event) => {
    event.preventDefault();
    drop.classList.remove('over');
    const file = event.dataTransfer?.files[0];
    if (!file) return;
    input.files = event.dataTransfer.files;
    chooseFile(file, status);
  });
}

function start() {
  makeTabs();
  const { status } = mountSubmitForm(document.getElementById('submit'), {
    replay: chosenReplay,
    accepted: (game) => {
      state.newGameId = game.id;
      showRanking(game.day && state.ranking.day ? state.ranking : Rankings[0]);
    },
  });
  listenForFiles(status);
  document.getElementById('more').onclick = showMore;
  // The board's address with #today opens on today's ranking.
  showRanking(Rankings.find((ranking) => ranking.hash && ranking.hash === location.hash) ?? Rankings[0]);
}

start();
