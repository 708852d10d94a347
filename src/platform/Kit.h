// The kit: every service the game takes from the machine (window, canvas, keyboard, clock,
// chance, sound). Game code reaches the platform only through these operations; two backends
// implement them, the SDL window and the headless runner.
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

int ChangeWindowMode(int windowed);
int SetWindowTitle(const char* title);
int InitKit();
int SelectBackBuffer(int buffer);
int PumpWindowMessages();
int ClearBackBuffer();
int PresentFrame();
int EndKit();

Color MakeColor(int red, int green, int blue);
int DrawRect(int x1, int y1, int x2, int y2, Color color, int fill);
int DrawSegment(int x1, int y1, int x2, int y2, Color color, int thickness);
int SetBlendAlpha(int mode, int alpha);

int RandomUpTo(int n);
int MillisecondClock(int unused);
int ReadKeyboard(std::uint8_t* keys);

int LoadSound(const char* fileName, int buffers, int option);
int IsSoundPlaying(int handle);
int StartSound(int handle, int mode, int fromStart);

void Sleep(int milliseconds);
