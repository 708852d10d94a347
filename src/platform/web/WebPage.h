// What the web kit asks of the page around it; the page's side is kit-library.js.
#pragma once

#include <cstdint>

extern "C" {

// Finds the game's canvas, takes the keyboard focus and starts passing key events on; 0, or
// -1 when the page has no canvas to draw on.
int vorblex_page_open(const char* title);
// Tells the page which key code the key with this KeyboardEvent.code gives.
void vorblex_page_map_key(const char* webCode, int webCodeLength, int code);
// Shows a whole frame, 640 x 480 pixels as R, G, B, A bytes.
void vorblex_page_present(const std::uint8_t* rgba);
// Stops passing key events on and closes the audio; the last frame stays on the canvas.
void vorblex_page_close();
// Says under the canvas how the game ended and offers a new one.
void vorblex_page_show_end(int gameOver, int score);

// Returns after the browser has run whatever waits for it: input first, then other tasks.
void vorblex_page_yield();

void vorblex_page_random_words(std::uint32_t* words, int count);

// Fetches and decodes a sound beside the page; its length in milliseconds, or -1 when it
// cannot be played (the page says why on the console). Waits for the network.
double vorblex_page_load_clip(const char* fileName, int clip, double maxBytes, double maxMs);
void vorblex_page_play_clip(int clip, int buffer);

// Called by the page.
void vorblex_key_event(int code, int down);
void vorblex_release_keys();
}
