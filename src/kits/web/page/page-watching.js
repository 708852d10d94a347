// Watching a replay opened with the page: the speed buttons and keys while it plays. Loaded
// only when the page was opened with a replay.

// The speeds offered, in the order of their buttons and of the keys 1 to 5; 0 is "at once".
const Speeds = [['0.5', 0.5], ['1', 1], ['2', 2], ['4', 4], ['max', 0]];
const SpeedKeys = ['Digit1', 'Digit2', 'Digit3', 'Digit4', 'Digit5'];

// The chosen button is pressed, the game's clock follows it.
function chooseSpeed(program, name) {
  const speed = Speeds.find(([known]) => known === name);
  if (!speed) return;
  program.setPace(speed[1]);
  for (const button of document.querySelectorAll('#replay-speeds button')) {
    button.setAttribute('aria-pressed', String(button.dataset.speed === name));
  }
}

export function showSpeeds(program, canvas, initial) {
  const bar = document.getElementById('replay-speeds');
  if (!bar) return;
  bar.hidden = false;
  for (const button of bar.querySelectorAll('button')) {
    // The keyboard stays with the canvas, where Escape stops watching.
    button.onclick = () => {
      chooseSpeed(program, button.dataset.speed);
      canvas.focus({ preventScroll: true });
    };
  }
  window.addEventListener('keydown', (event) => {
    const index = SpeedKeys.indexOf(event.code);
    if (index >= 0 && !bar.hidden) chooseSpeed(program, Speeds[index][0]);
  });
  const known = initial === null || Speeds.some(([name]) => name === initial);
  if (!known) {
    const note = 'Unknown speed "' + initial + '": playing at 1×';
    document.getElementById('speed-note').textContent = '· ' + note;
  }
  chooseSpeed(program, known && initial !== null ? initial : '1');
}
