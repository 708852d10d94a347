// A button whose caption is cube text: one colour when plain, another when highlighted.
#pragma once

#include "menu/Button.h"
#include "platform/Kit.h"

class ButtonCUBE1 : public Button {
public:
    ButtonCUBE1(const char* caption, int x, int y, int glyphSize, int spacing, Color textColor,
                Color textHighlightColor);
    void Draw() override;

private:
    int glyphSize;
    int spacing;
    Color textColor;
    Color textHighlightColor;
};
