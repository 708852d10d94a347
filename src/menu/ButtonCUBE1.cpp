// A menu button drawn as cube text, in its highlight colour while lit.
#include "menu/ButtonCUBE1.h"

#include "text/CubeText.h"

ButtonCUBE1::ButtonCUBE1(const char* text, int left, int top, int size, int gap, Color plain,
                         Color lit)
    : Button(text, left, top),
      glyphSize(size),
      spacing(gap),
      textColor(plain),
      textHighlightColor(lit) {}

void ButtonCUBE1::Draw() {
    const Color color = IsHighlighted() ? textHighlightColor : textColor;
    CubeText::DrawString(GetX(), GetY(), GetCaption(), color, glyphSize, spacing);
}
