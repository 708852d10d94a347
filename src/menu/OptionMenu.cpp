// The option screen: Up and Down choose a row, Left or Right flips its switch, and Enter on
// "exit" writes the switches into the settings. The same screen is the pause overlay of play.
#include "menu/OptionMenu.h"

#include "app/InputState.h"
#include "app/KeyCodes.h"
#include "app/Palette.h"
#include "app/SingleInstance.h"
#include "menu/ButtonCUBE1.h"
#include "menu/KeyRepeat.h"
#include "platform/Kit.h"
#include "text/CubeText.h"

int optionCursor = 0;

namespace {

constexpr int SwitchRows = 3;
constexpr int ExitRow = 3;
constexpr int GlyphSize = 40;
constexpr int Spacing = 1;
constexpr int RowPitch = 100;
constexpr int ExitTop = 400;
constexpr int SwitchCentreX = 450;
constexpr int SwitchGap = 20;

constexpr int RowTop(int row) { return RowPitch * (row + 1); }

// Up and Down move once, wait, then move every frame; Up wins when both act. True when the
// cursor moved, which uses up this frame's keys.
bool MoveCursor(const InputState& input) {
    constexpr int CursorRepeatFrame = 30;
    if (ActsEveryFrameFrom(input.HeldFrames(KeyUp), CursorRepeatFrame)) {
        optionCursor = optionCursor > 0 ? optionCursor - 1 : ExitRow;
        return true;
    }
    if (ActsEveryFrameFrom(input.HeldFrames(KeyDown), CursorRepeatFrame)) {
        optionCursor = optionCursor < ExitRow ? optionCursor + 1 : 0;
        return true;
    }
    return false;
}

// Both keys simply flip the switch; held, Right starts repeating one frame after Left.
bool SwitchKeyActs(const InputState& input) {
    constexpr int LeftRepeatFrame = 30;
    constexpr int RightRepeatFrame = 31;
    return ActsEveryFrameFrom(input.HeldFrames(KeyLeft), LeftRepeatFrame) ||
           ActsEveryFrameFrom(input.HeldFrames(KeyRight), RightRepeatFrame);
}

// As the pause overlay, the play screen shows through a layer of black.
void DrawBackground(bool opaque) {
    constexpr int OverlayAlpha = 150;
    if (opaque) {
        DrawRect(0, 0, ScreenWidth, ScreenHeight, ColorWhite(), Filled);
        return;
    }
    SetBlendAlpha(BlendOn, OverlayAlpha);
    DrawRect(0, 0, ScreenWidth, ScreenHeight, ColorBlack(), Filled);
    SetBlendAlpha(BlendOff, 0);
}

// Triangles either side of the selected row: around the switch on a switch row, around the
// button on the "exit" row.
void DrawSelectionMarkers() {
    constexpr char LeftTriangle[] = {8, 0};
    constexpr char RightTriangle[] = {9, 0};
    constexpr int ExitMarkerCentreX = 300;
    constexpr int ExitMarkerOffset = 100;
    constexpr int SwitchMarkerOffset = 150;
    const bool onExit = optionCursor == ExitRow;
    const int centre = onExit ? ExitMarkerCentreX : SwitchCentreX;
    const int offset = onExit ? ExitMarkerOffset : SwitchMarkerOffset;
    const int y = onExit ? ExitTop : RowTop(optionCursor);
    CubeText::DrawString(centre - offset, y, LeftTriangle, ColorBlue(), GlyphSize, Spacing);
    CubeText::DrawString(centre + offset, y, RightTriangle, ColorBlue(), GlyphSize, Spacing);
}

}  // namespace

OptionMenu::OptionMenu() {
    const std::array<bool, SwitchRows> flags{settings.sound, settings.ghost, settings.grid};
    for (int row = 0; row < SwitchRows; ++row) {
        switches[row] =
            std::make_unique<OnOffSwitch>(SwitchCentreX, SwitchGap, RowTop(row), GlyphSize, Spacing,
                                          ColorBlack(), ColorRed(), flags[row]);
    }
    const char* exitCaption = captions[ExitRow];
    const int exitX = CubeText::CenterX(0, ScreenWidth, exitCaption, GlyphSize, Spacing);
    exitButton = std::make_unique<ButtonCUBE1>(exitCaption, exitX, ExitTop, GlyphSize, Spacing,
                                               ColorBlack(), ColorRed());
}

// A frame in which the cursor moves handles neither Enter nor Left and Right.
bool OptionMenu::StepAndDraw(bool opaque) {
    const InputState& input = *GetInputState();
    if (!MoveCursor(input)) {
        if (optionCursor == ExitRow && input.HeldFrames(KeyEnter) == 1) {
            CommitSwitches();
            optionCursor = 0;
            return true;
        }
        if (optionCursor < ExitRow && SwitchKeyActs(input)) switches[optionCursor]->Toggle();
    }
    if (FrameIsSeen()) Draw(opaque);
    return false;
}

void OptionMenu::Draw(bool opaque) {
    DrawBackground(opaque);
    DrawRows();
    exitButton->Draw();
    DrawSelectionMarkers();
}

bool OptionMenu::IsSwitchOn(int row) const {
    return row >= 0 && row < SwitchRows && switches[row]->IsOn();
}

void OptionMenu::CommitSwitches() {
    settings.sound = switches[0]->IsOn();
    settings.ghost = switches[1]->IsOn();
    settings.grid = switches[2]->IsOn();
}

// Each caption is centred in the left half of the screen, its switch in the right half.
void OptionMenu::DrawRows() {
    constexpr int CaptionAreaRight = ScreenWidth / 2;
    for (int row = 0; row < SwitchRows; ++row) {
        const char* caption = captions[row];
        const int x = CubeText::CenterX(0, CaptionAreaRight, caption, GlyphSize, Spacing);
        CubeText::DrawString(x, RowTop(row), caption, ColorBlue(), GlyphSize, Spacing);
        switches[row]->Draw();
    }
}

void CreateOptionMenu() { SingleInstance<OptionMenu>::Create(); }
void DestroyOptionMenu() { SingleInstance<OptionMenu>::Destroy(); }
OptionMenu* GetOptionMenu() { return SingleInstance<OptionMenu>::Get(); }
