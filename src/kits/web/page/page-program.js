// The page's program: loading it, starting one instance of it, and what the page calls in an
// instance. The program is built as a factory (createVorblex), so a page can run more than one
// game at once, each an instance with its own memory: a race runs the player's game beside a
// replay's. Its WebAssembly is fetched and compiled once, as the page loads (index.html), and
// every instance is made from that one compiled module.

// The program's script is loaded by index.html, without waiting for it; it has run by the time
// the window's load event comes.
async function programFactory() {
  if (typeof window.createVorblex === 'function') return window.createVorblex;
  if (document.readyState !== 'complete') {
    await new Promise((resolve) => window.addEventListener('load', resolve, { once: true }));
  }
  if (typeof window.createVorblex === 'function') return window.createVorblex;
  throw new Error('its script did not load');
}

// Starts an instance of the program on `module`, the object its library functions reach as
// Module: module.page must hold every call the program makes in the page (library.js). The
// instance runs its main as soon as it is ready; a fault before that is said over the canvas.
export function startProgram(module) {
  module.instantiateWasm = (imports, receive) => {
    window.vorblexCompiledProgram
      .then((compiled) => WebAssembly.instantiate(compiled, imports)
        .then((instance) => receive(instance, compiled)))
      .catch((error) => {
        console.error('Vorblex could not start:', error);
        window.vorblexCannotStart(`Vorblex could not load its program (${error.message}).`);
      });
    return {};
  };
  return programFactory().then((create) => create(module), (error) => {
    console.error('Vorblex could not start:', error);
    window.vorblexCannotStart(`Vorblex could not load its program (${error.message}).`);
  });
}

// What the page calls in the program: the functions the build exports (the page program's
// CMakeLists.txt lists them), each under the name the page knows it by. The instance's module
// object is passed in, so each game is reached through its own.
export function programCalls(module) {
  return {
    // A key of the keyboard, by the game's key code, went down or up.
    keyEvent: (code, down) => module._vorblex_key_event(code, down ? 1 : 0),
    // A finger on a touch button now holds this key code, or none (0).
    touchEvent: (pointer, code) => module._vorblex_touch_event(pointer, code),
    gamepadState: (pad, buttons, x, y) => module._vorblex_gamepad_state(pad, buttons, x, y),
    gamepadGone: (pad) => module._vorblex_gamepad_gone(pad),
    playerAway: (away) => module._vorblex_player_away(away ? 1 : 0),
    // A sound is ready, with its length in milliseconds, or cannot be played (-1).
    clipReady: (clip, lengthMs) => module._vorblex_clip_ready(clip, lengthMs),
    // How fast a watched replay runs: 1 the game's own pace, 0 as fast as it goes.
    setPace: (speed) => module._vorblex_set_pace(speed),
    averageFrameMs: () => module._vorblex_average_frame_ms(),
    // The game's score after its last step, kept once it has ended (a race shows it live).
    score: () => module._vorblex_score(),
    // A generator of the program's own, apart from the game's chance (for the tests).
    generatorSeed: (high, low) => module._vorblex_generator_seed(high, low),
    generatorUpTo: (n) => module._vorblex_generator_up_to(n),
  };
}
