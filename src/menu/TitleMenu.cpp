// The title screen: Up and Down choose among "Game Start", "Option" and "exit", Enter confirms.
#include "menu/TitleMenu.h"

#include "app/InputState.h"
#include "app/KeyCodes.h"
#include "app/Palette.h"
#include "app/SingleInstance.h"
#include "menu/ButtonCUBE1.h"
#include "menu/KeyRepeat.h"
#include "platform/Kit.h"
#include "text/CubeText.h"

namespace {

struct TitleButton {
    const char* caption;
    int y;
};

// Button i, once confirmed, leads to scene i + 1: play, the option screen, the end.
constexpr std::array<TitleButton, 3> TitleButtons{{
    {"Game Start", 300},
    {"Option", 350},
    {"exit", 400},
}};

constexpr int ButtonGlyphSize = 40;
constexpr int ButtonSpacing = 1;

// A held Up or Down moves once, waits, then moves every fifth frame.
bool CursorKeyActs(int heldFrames) {
    constexpr int RepeatWaitFrames = 30;
    constexpr int RepeatPeriodFrames = 5;
    return ActsPeriodicallyAfter(heldFrames, RepeatWaitFrames, RepeatPeriodFrames);
}

void DrawTitleArt() {
    constexpr const char* TitleArt = "VORBLEX";
    constexpr int ArtTop = 100;
    constexpr int ArtGlyphSize = 80;
    constexpr int ArtSpacing = 2;
    const int x = CubeText::CenterX(0, ScreenWidth, TitleArt, ArtGlyphSize, ArtSpacing);
    CubeText::DrawString(x, ArtTop, TitleArt, ColorBlue(), ArtGlyphSize, ArtSpacing);
}

}  // namespace

TitleMenu::TitleMenu() {
    static_assert(TitleButtons.size() == std::tuple_size_v<decltype(buttons)>);
    for (std::size_t i = 0; i < TitleButtons.size(); ++i) {
        const char* caption = TitleButtons[i].caption;
        const int x = CubeText::CenterX(0, ScreenWidth, caption, ButtonGlyphSize, ButtonSpacing);
        buttons[i] = std::make_unique<ButtonCUBE1>(caption, x, TitleButtons[i].y, ButtonGlyphSize,
                                                   ButtonSpacing, ColorBlack(), ColorRed());
    }
}

// Enter confirms the button selected before this frame, so it is checked before the arrows.
// Down and Up both act when both are pressed, and so cancel out.
bool TitleMenu::HandleKeys() {
    const InputState& input = *GetInputState();
    if (input.HeldFrames(KeyEnter) == 1) return true;
    const int count = static_cast<int>(buttons.size());
    if (CursorKeyActs(input.HeldFrames(KeyDown))) cursor = (cursor + 1) % count;
    if (CursorKeyActs(input.HeldFrames(KeyUp))) cursor = (cursor + count - 1) % count;
    for (int i = 0; i < count; ++i) buttons[i]->SetHighlighted(i == cursor);
    return false;
}

void TitleMenu::Draw() {
    if (!FrameIsSeen()) return;
    DrawRect(0, 0, ScreenWidth, ScreenHeight, ColorWhite(), Filled);
    DrawTitleArt();
    for (const auto& button : buttons) button->Draw();
}

void CreateTitleMenu() { SingleInstance<TitleMenu>::Create(); }
void DestroyTitleMenu() { SingleInstance<TitleMenu>::Destroy(); }
TitleMenu* GetTitleMenu() { return SingleInstance<TitleMenu>::Get(); }
