// The clear flash: the board drawn from the snapshot of the last clearing lock, its full rows
// fading out while the clear sound plays.
#include "menu/OptionMenu.h"
#include "platform/Kit.h"
#include "play/BlockField.h"

namespace {

constexpr int NoRow = -1;
constexpr int OpaqueAlpha = 255;

// Faster levels fade faster: 64 frames at the slowest interval, 22 at the fastest.
int FlashAlphaStep(int fallInterval) { return ((30 - fallInterval) / 6) * 2 + 4; }

}  // namespace

bool BlockField::DrawFlashBoard(bool flashPaused) {
    int clearedLeft = 0;
    while (clearedLeft < static_cast<int>(fullRows.size()) && fullRows[clearedLeft] != NoRow) {
        ++clearedLeft;
    }
    std::size_t next = 0;
    for (int g = GridRows - 1; g >= TopVisibleGridRow(); --g) {
        if (clearedLeft > 0 && g == fullRows[next]) {
            DrawClearedRow(g, flashPaused);
            ++next;
            --clearedLeft;
        } else {
            DrawFilledCells(g, flashCells, flashColors);
        }
    }
    if (!flashPaused) flashAlpha -= FlashAlphaStep(fallInterval);
    if (flashAlpha >= 0) return false;
    flashAlpha = OpaqueAlpha;
    soundHold = false;
    return true;
}

// A cleared row is drawn whole from the snapshot, translucent at the flash's alpha.
void BlockField::DrawClearedRow(int gridRow, bool flashPaused) const {
    StartClearSound(flashPaused);
    if (!FrameIsSeen()) return;
    SetBlendAlpha(BlendOn, flashAlpha);
    for (int c = 0; c < well.columns; ++c) DrawCell(gridRow, c, flashColors[CellIndex(gridRow, c)]);
    SetBlendAlpha(BlendOff, 0);
}

// Tried once per cleared row drawn, so a clip that has ended starts again within the flash.
// A sound that was never loaded reports -1, not 0, and is never started.
void BlockField::StartClearSound(bool flashPaused) const {
    constexpr int BackgroundPlayback = 1;
    constexpr int FromStart = 1;
    if (!GetOptionMenu()->IsSoundOn() || flashPaused || soundHold) return;
    if (IsSoundPlaying(clearSound) != 0) return;
    StartSound(clearSound, BackgroundPlayback, FromStart);
}
