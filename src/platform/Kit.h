// The kit: every service the game takes from the machine (window, canvas, keyboard, clock,
// chance, sound). Game code reaches the platform only through these operations. Every backend
// implements them to the contract written above each: the window on SDL (kits/sdl/), the
// headless runner (kits/headless/), the web page (kits/web/) and Windows (kits/win32/); a
// further kit is a new folder of kits/ behind the same lines. tests/kits/conformance checks that
// the backends that run on the build machine agree on it.
#pragma once

#include <cstdint>

using Color = std::uint32_t;

constexpr int ScreenWidth = 640;
constexpr int ScreenHeight = 480;
constexpr int KeyCount = 256;

// DrawRect's fill argument.
constexpr int Outline = 0;
constexpr int Filled = 1;

// SetBlendAlpha's mode argument.
constexpr int BlendOff = 0;
constexpr int BlendOn = 1;

constexpr int WindowedMode = 1;
constexpr int NoSoundOption = -1;

// The only back buffer there is; SelectBackBuffer takes it to say drawing goes off-screen.
constexpr int BackBuffer = -2;

// Window and frame; each returns 0 when it succeeds.

// Before InitKit: whether InitKit opens a window (nonzero) or takes the full screen (0).
int ChangeWindowMode(int windowed);
// Before InitKit: the caption InitKit gives the window (nullptr for none).
int SetWindowTitle(const char* title);
// Opens the 640 x 480 window, seeds chance, opens audio; -1 without a window (reason on stderr).
int InitKit();
// Sends drawing to the canvas that PresentFrame shows; -1 when InitKit opened no window.
int SelectBackBuffer(int buffer);
// Takes in the window's events (key presses among them); 1 from the moment it is closing, else 0.
int PumpWindowMessages();
// Fills the whole canvas with black, whatever the blend mode; it cannot fail.
int ClearBackBuffer();
// Shows the canvas at once, with no wait (the game paces itself); -1 when it cannot be shown.
int PresentFrame();
// Closes the window and audio, the loaded sounds with them; safe after a failed InitKit.
int EndKit();

// Drawing on the canvas, all of it clipped to the screen; each returns 0.

// The colour 0x00RRGGBB, each channel clamped to 0..255.
Color MakeColor(int red, int green, int blue);
// Fills x1 <= x < x2, y1 <= y < y2 (corners in any order), or with Outline draws only its edge.
int DrawRect(int x1, int y1, int x2, int y2, Color color, int fill);
// A one-pixel line from (x1, y1) towards (x2, y2), leaving out the end point itself.
int DrawSegment(int x1, int y1, int x2, int y2, Color color, int thickness);
// BlendOn: later drawing has opacity alpha / 255 (clamped to 0..255); BlendOff: opaque again.
int SetBlendAlpha(int mode, int alpha);
// Whether anything drawn in this frame will ever be looked at. A kit that plays a game only to
// check it (a replay verified, a frame nobody is shown) says no for the whole frame; the drawing
// operations then do nothing, and the game may leave out drawing of its own, but never a step
// of its rules. A kit with a screen always says yes.
bool FrameIsSeen();

// Chance, time and keys.

// A uniform whole number in 0..n, n included; 0 for n <= 0.
int RandomUpTo(int n);
// Milliseconds since an arbitrary origin, in 31 bits: 0..0x7FFFFFFF, then from 0 again.
int MillisecondClock(int unused);
// keys[k] = 1 for each key code k down now or pressed since the last read, else 0; returns 0.
int ReadKeyboard(std::uint8_t* keys);

// Sound.

// How many starts of one sound may overlap at most: LoadSound's buffers, clamped to
// 1..MaxSoundBuffers, each start taking the next buffer in turn and cutting off what it played.
constexpr int MaxSoundBuffers = 8;
// A handle from 0 up, or -1: no audio, or the file is missing or refused (said on stderr).
int LoadSound(const char* fileName, int buffers, int option);
// 1 while one of its buffers plays, 0 when all are silent, -1 for a handle LoadSound never gave.
int IsSoundPlaying(int handle);
// Plays the sound from its start on its next buffer, in the background; -1 for a bad handle.
int StartSound(int handle, int mode, int fromStart);

// The operating system's sleep; returns at once for 0 or less.
void Sleep(int milliseconds);
