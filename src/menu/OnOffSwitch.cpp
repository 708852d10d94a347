// An ON/OFF switch: two buttons either side of a centre line, exactly one of them lit.
#include "menu/OnOffSwitch.h"

#include "text/CubeText.h"

// "ON" ends gap pixels left of the centre line and "OFF" starts gap pixels right of it.
OnOffSwitch::OnOffSwitch(int centreX, int gap, int y, int size, int space, Color plain, Color lit,
                         bool on)
    : glyphSize(size),
      spacing(space),
      onButton("ON", centreX - gap - CubeText::MeasureString("ON", size, space), y, size, space,
               plain, lit),
      offButton("OFF", centreX + gap, y, size, space, plain, lit) {
    onButton.SetHighlighted(on);
    offButton.SetHighlighted(!on);
}

void OnOffSwitch::Toggle() {
    onButton.SetHighlighted(!onButton.IsHighlighted());
    offButton.SetHighlighted(!offButton.IsHighlighted());
}

bool OnOffSwitch::IsOn() const { return onButton.IsHighlighted(); }

void OnOffSwitch::Draw() {
    onButton.Draw();
    offButton.Draw();
}
