// Pads are read, not listened to: a browser shows a pad only after one of its buttons is
// pressed, so one that appears or leaves at any time is simply there or not at the next read.
// Only the standard layout says which button is which.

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
  if (pads.broken || !navigator.getGamepads) return;
  let list;
  try {
    list = navigator.getGamepads() || [];
  } catch (error) {
    pads.broken = true;
    console.warn('Vorblex: gamepads cannot be read; the keyboard still plays (' + error + ')');
    return;
  }
  const seen = new Set();
  for (const pad of list) {
    if (!pad || pad.connected === false || pad.mapping !== 'standard') continue;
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
