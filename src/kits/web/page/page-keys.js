// The keyboard and the gamepads into the game's key state. Keys are read by their place on
// the keyboard (KeyboardEvent.code), each mapped to the game's key code by the program.

// The game's own keys, and Space, would otherwise scroll the page or act as shortcuts.
const KeptFromBrowser = new Set([
  'ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight', 'Enter', 'NumpadEnter', 'Escape',
  'KeyZ', 'KeyX', 'KeyC', 'Space',
]);

// onPlayerKey is called for every key that goes down, before the game hears of it.
export function createKeys(program, onPlayerKey) {
  return { program, onPlayerKey, codes: new Map(), listener: null };
}

export function mapKey(keys, webCode, code) {
  keys.codes.set(webCode, code);
}

export function codeOfKey(keys, webCode) {
  return keys.codes.get(webCode);
}

// Keys reach the game from the canvas and from the touch buttons around it; a control of the
// page that has the focus (Full screen, the speeds) takes its own keys, so that Enter or Space
// presses it.
function isPageControl(target) {
  return target instanceof Element && target.tabIndex >= 0 && target.matches('button, a, input');
}

export function listenForKeys(keys, game) {
  const onKey = (event) => {
    if (isPageControl(event.target)) return;
    const down = event.type === 'keydown';
    if (KeptFromBrowser.has(event.code)) event.preventDefault();
    if (down) keys.onPlayerKey();
    const code = keys.codes.get(event.code);
    if (code !== undefined) keys.program.keyEvent(code, down);
  };
  keys.listener = { game, onKey };
  game.addEventListener('keydown', onKey);
  game.addEventListener('keyup', onKey);
}

export function stopKeys(keys) {
  if (!keys.listener) return;
  const { game, onKey } = keys.listener;
  game.removeEventListener('keydown', onKey);
  game.removeEventListener('keyup', onKey);
  keys.listener = null;
}

// Keys are read by their place on the keyboard; where the browser knows the layout, the page
// names them as printed (on a French keyboard the key in Z's place is printed W).
export function nameKeys() {
  if (!navigator.keyboard || !navigator.keyboard.getLayoutMap) return;
  navigator.keyboard.getLayoutMap().then((layout) => {
    for (const name of document.querySelectorAll('[data-label]')) {
      const printed = layout.get(name.dataset.label);
      if (printed) name.textContent = printed.toUpperCase();
    }
  }, () => {});
}
