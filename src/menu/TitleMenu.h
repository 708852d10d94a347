// The title screen: the title art and the buttons "Game Start", "Option" and "exit".
#pragma once

#include <array>
#include <memory>

#include "menu/Button.h"

class TitleMenu {
public:
    TitleMenu();
    bool HandleKeys();
    void Draw();
    int GetCursor() const { return cursor; }

private:
    std::array<std::unique_ptr<Button>, 3> buttons;
    int cursor = 0;
};

void CreateTitleMenu();
void DestroyTitleMenu();
TitleMenu* GetTitleMenu();
