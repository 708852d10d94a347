// The touch buttons, one per game key. A touch button holds its key in the same key state as
// the keyboard, one finger per button, so a finger can hold Left while another taps X.
import { showTouch } from './page-layout.js';

// A button marked data-hold (quitting) sends its key only once it has been held this long, so
// a stray tap never ends a game; the button fills as it is held.
export const HoldMs = 500;

// The events that end a finger's hold: lifted, taken by the browser (a gesture, a call), or
// gone from the button.
const LetGoEvents = ['pointerup', 'pointercancel', 'pointerleave'];

// codeOf names the game's key code for a button's key; onPlayerTouch is called on every press.
export function createControls(program, canvas, codeOf, onPlayerTouch) {
  return {
    program, canvas, codeOf, onPlayerTouch,
    // The button each finger holds, and the timer of each held press still filling.
    fingers: new Map(),
    filling: new Map(),
    listeners: null,
  };
}

function pressed(controls, event) {
  event.preventDefault();
  const button = event.currentTarget;
  // A touch is held by the button it started on; let go, it can leave it.
  if (button.hasPointerCapture(event.pointerId)) button.releasePointerCapture(event.pointerId);
  controls.onPlayerTouch();
  controls.fingers.set(event.pointerId, button);
  button.classList.add('held');
  const send = () => {
    controls.filling.delete(event.pointerId);
    controls.program.touchEvent(event.pointerId, controls.codeOf(button.dataset.key) || 0);
  };
  if (button.dataset.hold === undefined) return send();
  button.style.setProperty('--hold-ms', HoldMs + 'ms');
  controls.filling.set(event.pointerId, setTimeout(send, HoldMs));
}

function stopFilling(controls, pointerId) {
  clearTimeout(controls.filling.get(pointerId));
  controls.filling.delete(pointerId);
}

function letGo(controls, event) {
  const button = controls.fingers.get(event.pointerId);
  if (button !== event.currentTarget) return;
  controls.fingers.delete(event.pointerId);
  stopFilling(controls, event.pointerId);
  button.classList.remove('held');
  controls.program.touchEvent(event.pointerId, 0);
}

// Every finger is let go of at once, for a player who has gone away.
export function liftFingers(controls) {
  for (const button of controls.fingers.values()) button.classList.remove('held');
  for (const pointerId of [...controls.filling.keys()]) stopFilling(controls, pointerId);
  controls.fingers.clear();
}

export function startControls(controls) {
  const down = (event) => pressed(controls, event);
  const up = (event) => letGo(controls, event);
  const anyPointer = (event) => {
    if (event.pointerType === 'touch') showTouch(controls.canvas, true);
  };
  controls.listeners = { down, up };
  for (const button of document.querySelectorAll('[data-key]')) {
    button.addEventListener('pointerdown', down);
    for (const type of LetGoEvents) button.addEventListener(type, up);
    button.addEventListener('contextmenu', (event) => event.preventDefault());
  }
  document.addEventListener('pointerdown', anyPointer, true);
  showTouch(controls.canvas, matchMedia('(pointer: coarse)').matches);
}

export function stopControls(controls) {
  if (!controls.listeners) return;
  const { down, up } = controls.listeners;
  for (const button of document.querySelectorAll('[data-key]')) {
    button.removeEventListener('pointerdown', down);
    for (const type of LetGoEvents) button.removeEventListener(type, up);
  }
  liftFingers(controls);
  controls.listeners = null;
}
