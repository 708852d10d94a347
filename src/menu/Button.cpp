// The part every menu button shares: where its caption goes and whether it is lit.
#include "menu/Button.h"

Button::Button(const char* text, int left, int top) : x(left), y(top), caption(text) {}
