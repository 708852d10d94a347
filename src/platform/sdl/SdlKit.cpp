// PLACEHOLDER until the SDL window kit lands.
#include <cstring>

#include "platform/Kit.h"

int ChangeWindowMode(int) { return 0; }
int SetWindowTitle(const char*) { return 0; }
int InitKit() { return -1; }
int SelectBackBuffer(int) { return 0; }
int PumpWindowMessages() { return 1; }
int PresentFrame() { return 0; }
int EndKit() { return 0; }
int RandomUpTo(int) { return 0; }
int MillisecondClock(int) { return 0; }
int ReadKeyboard(std::uint8_t* keys) {
    std::memset(keys, 0, KeyCount);
    return 0;
}
int LoadSound(const char*, int, int) { return -1; }
int IsSoundPlaying(int) { return -1; }
int StartSound(int, int, int) { return -1; }
void Sleep(int) {}
