// A pair of captions "ON" and "OFF" either side of a centre line, exactly one of them lit.
#pragma once

#include "menu/ButtonCUBE1.h"

class OnOffSwitch {
public:
    OnOffSwitch(int centreX, int gap, int y, int glyphSize, int spacing, Color textColor,
                Color textHighlightColor, bool on);
    void Toggle();
    bool IsOn() const;
    void Draw();

private:
    int glyphSize;
    int spacing;
    ButtonCUBE1 onButton;
    ButtonCUBE1 offButton;
};
