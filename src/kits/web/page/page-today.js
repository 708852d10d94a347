// "Today's challenge", offered before a game when a board serves the page: the board's day of
// challenges (GET api/days/DAY beside its submit module, DAY today in UTC) answers with the
// day's seed once the day has begun, and the button plays it as a challenge game, which the
// end note then offers to submit. A board that has no days, or no answer, shows no button.
import { addressWithoutFragment, isChallengeSeed } from './replay-links.js';

export function todayInUtc(now = new Date()) {
  return now.toISOString().slice(0, 10);
}

export async function offerToday(boardModule) {
  const button = document.getElementById('today');
  if (!button) return;
  const day = todayInUtc();
  let answer;
  try {
    const response = await fetch(new URL('api/days/' + day, boardModule), { cache: 'no-store' });
    if (!response.ok) return;
    answer = await response.json();
  } catch {
    return;
  }
  if (!answer || answer.day !== day || typeof answer.seed !== 'string' || !isChallengeSeed(answer.seed)) {
    return;
  }
  if (button.dataset.gone !== undefined) return;
  button.onclick = () => {
    location.assign(addressWithoutFragment() + '#challenge=' + answer.seed.toLowerCase() + '&day=' + day);
  };
  button.hidden = false;
}
