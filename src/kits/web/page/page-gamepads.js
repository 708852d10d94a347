// Pads are read, not listened to: a browser shows a pad only after one of its buttons is
// pressed, so one that appears or leaves at any time is simply there or not at the next read.
// Only the standard layout says which button is which.
//
// Once a document has asked for pads, or listened for them, the browser polls every pad sixty
// times a second for as long as that document lives, pad or no pad: as much as the rest of a
// still screen costs. So the page asks through a blank frame of its own, open while a pad may be
// wanted to choose (the title, the options, the pause, the end of a game) and closed in play
// until a pad has shown itself. A keyboard or touch player's game costs nothing for pads; a pad
// pressed on any other screen is seen at once and read in play from then on.
let watcher = null;
let padShown = false;

export function lookForPads(wanted) {
  if (wanted && !watcher) {
    watcher = document.createElement('iframe');
    watcher.hidden = true;
    watcher.tabIndex = -1;
    watcher.setAttribute('aria-hidden', 'true');
    document.body.append(watcher);
  } else if (!wanted && watcher && !padShown) {
    watcher.remove();
    watcher = null;
  }
}

// The pads as the browser shows them now; none while the page does not look. May throw, as the
// browser's own list may.
export function padsNow() {
  const padNavigator = watcher?.contentWindow?.navigator;
  if (!padNavigator?.getGamepads) return [];
  return padNavigator.getGamepads() || [];
}

// The standard layout's Back button quits, as Escape does, but only once it has been held this
// long: a brush of the thumb never ends a game.
const BackButton = 8;
const BackHoldMs = 500;

// onPlayerPad is called when a pad's button is pressed or its stick pushed.
export function createGamepads(program, onPlayerPad) {
  // backSince: when each pad's Back went down.
  return { program, onPlayerPad, seen: new Set(), backSince: new Map(), broken: false };
}

function withBackHeldLongEnough(pads, index, buttons, now) {
  const back = 1 << BackButton;
  if ((buttons & back) === 0) {
    pads.backSince.delete(index);
    return buttons;
  }
  if (!pads.backSince.has(index)) pads.backSince.set(index, now);
  return now - pads.backSince.get(index) >= BackHoldMs ? buttons : (buttons & ~back) >>> 0;
}

function buttonBits(pad) {
  let buttons = 0;
  pad.buttons.forEach((button, index) => {
    if (index < 32 && (button.pressed || button.value > 0.5)) buttons |= 1 << index;
  });
  return buttons >>> 0;
}

// Once a frame: every pad's buttons and left stick to the program.
export function readGamepads(pads) {
  if (pads.broken) return;
  let list;
  try {
    list = padsNow();
  } catch (error) {
    pads.broken = true;
    console.warn('Vorblex: gamepads cannot be read; the keyboard still plays (' + error + ')');
    return;
  }
  if (list.length === 0 && pads.seen.size === 0) return;
  const seen = new Set();
  for (const pad of list) {
    if (!pad || pad.connected === false || pad.mapping !== 'standard') continue;
    padShown = true;
    const pressed = buttonBits(pad);
    const buttons = withBackHeldLongEnough(pads, pad.index, pressed, performance.now());
    const x = pad.axes[0] || 0, y = pad.axes[1] || 0;
    if (pressed !== 0 || Math.abs(x) > 0.5 || Math.abs(y) > 0.5) pads.onPlayerPad();
    seen.add(pad.index);
    pads.program.gamepadState(pad.index, buttons, x, y);
  }
  for (const index of pads.seen) {
    if (seen.has(index)) continue;
    pads.program.gamepadGone(index);
    pads.backSince.delete(index);
  }
  pads.seen = seen;
}
