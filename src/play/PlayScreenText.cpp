// Formatting of the score and level lines.
#include "play/PlayScreenText.h"

#include <algorithm>
#include <cstdio>

// The score's format ends in a plain letter "l" after the digits; cutting the text at every
// "l" leaves just the caption and the digits.
void FormatScoreLine(TextBuffer& buffer, int score) {
    buffer.fill('\0');
    std::snprintf(buffer.data(), buffer.size(), "SCORE : %.10ul", static_cast<unsigned>(score));
    std::replace(buffer.begin(), buffer.end(), 'l', '\0');
}

void FormatLevelLine(TextBuffer& buffer, int level) {
    std::snprintf(buffer.data(), buffer.size(), "LEVEL : %d", level);
}
