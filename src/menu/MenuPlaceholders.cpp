// PLACEHOLDER until the menus land.
#include "app/InputState.h"
#include "app/KeyCodes.h"
#include "app/SingleInstance.h"
#include "menu/OptionMenu.h"
#include "menu/TitleMenu.h"

// Lets both menu screens run without drawing: each reports confirmation in the first frame of an
// Enter press, and nothing here moves a cursor or changes a setting.
int optionCursor = 0;

Button::Button(const char* text, int left, int top) : x(left), y(top), caption(text) {}
ButtonCUBE1::ButtonCUBE1(const char* text, int left, int top, int size, int gap, Color plain,
                         Color lit)
    : Button(text, left, top),
      glyphSize(size),
      spacing(gap),
      textColor(plain),
      textHighlightColor(lit) {}
void ButtonCUBE1::Draw() {}

TitleMenu::TitleMenu() = default;
// The cursor stays 0, so Enter confirms the first button; a key still held counts 2 or more and
// does not confirm again.
bool TitleMenu::HandleKeys() { return GetInputState()->HeldFrames(KeyEnter) == 1; }
void TitleMenu::Draw() {}

OptionMenu::OptionMenu() = default;
bool OptionMenu::StepAndDraw(bool) { return GetInputState()->HeldFrames(KeyEnter) == 1; }
// The defaulted constructor leaves the switch pointers null, so this must answer without reading
// them.
bool OptionMenu::IsSwitchOn(int) const { return false; }

void CreateTitleMenu() { SingleInstance<TitleMenu>::Create(); }
void DestroyTitleMenu() { SingleInstance<TitleMenu>::Destroy(); }
TitleMenu* GetTitleMenu() { return SingleInstance<TitleMenu>::Get(); }
void CreateOptionMenu() { SingleInstance<OptionMenu>::Create(); }
void DestroyOptionMenu() { SingleInstance<OptionMenu>::Destroy(); }
OptionMenu* GetOptionMenu() { return SingleInstance<OptionMenu>::Get(); }
