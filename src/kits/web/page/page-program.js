// What the page calls in the program: the functions the build exports (WebPage.cmake lists
// them), each under the name the page knows it by. The program's module object is passed in,
// so nothing here reaches for a global.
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
  };
}
