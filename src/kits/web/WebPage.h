// What the web kit asks of the page around it; the page's side is kit-library.js.
#pragma once

#include <cstdint>

extern "C" {

// Finds the game's canvas, takes the keyboard focus and starts passing key events on; 0, or
// -1 when the page has no canvas to draw on.
int vorblex_page_open(const char* title);
// Tells the page which key code the key with this KeyboardEvent.code gives.
void vorblex_page_map_key(const char* webCode, int webCodeLength, int code);
// Shows rows firstRow .. firstRow + rowCount - 1 of a frame of 640 x 480 pixels as R, G, B, A
// bytes (the other rows are as shown before); null when the frame is the one already shown.
void vorblex_page_present(const std::uint8_t* rgba, int firstRow, int rowCount);
// Stops passing key events on and closes the audio; the last frame stays on the canvas.
void vorblex_page_close();
// Says under the canvas how the game ended and offers a new one.
void vorblex_page_show_end(int gameOver, int score);

// Returns after the browser has run whatever waits for it: input first, then other tasks.
void vorblex_page_yield();
// Hands the thread to the browser for this many milliseconds; with toRefresh nonzero, until
// the screen's refresh nearest that time instead, so a frame presented then is shown at once.
void vorblex_page_sleep(double milliseconds, int toRefresh);
// Hands the thread to the browser until a little before the screen's refresh nearest this many
// milliseconds from now, or until that refresh itself once a key or a touch comes meanwhile:
// the frame due then reads the keys as late as it can and is still shown in that refresh.
void vorblex_page_sleep_before_refresh(double milliseconds);
// Returns once the player is back (the page shown and the game focused again).
void vorblex_page_wait_for_player();
// Hands every gamepad's buttons and stick to vorblex_gamepad_state.
void vorblex_page_read_gamepads();

void vorblex_page_random_words(std::uint32_t* words, int count);

// Starts fetching and decoding a sound beside the page; when it is ready the page calls
// vorblex_clip_ready with its length in milliseconds, or -1 when it cannot be played (the page
// says why on the console).
void vorblex_page_load_clip(const char* fileName, int clip, double maxBytes, double maxMs);
void vorblex_page_play_clip(int clip, int buffer);

// Called by the page (WebPage.cmake exports them).
void vorblex_key_event(int code, int down);
void vorblex_touch_event(int pointer, int code);
void vorblex_gamepad_state(int pad, unsigned buttons, double stickX, double stickY);
void vorblex_gamepad_gone(int pad);
void vorblex_player_away(int away);
void vorblex_clip_ready(int clip, double lengthMs);
// Runs a watched replay at this speed: 1 the game's own pace, 0 as fast as it goes.
void vorblex_set_pace(double speed);
}
