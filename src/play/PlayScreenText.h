// The score and level lines of the play screen, formatted into a fixed text buffer.
#pragma once

#include <array>

using TextBuffer = std::array<char, 128>;

// "SCORE : " and ten digits, the score read as unsigned.
void FormatScoreLine(TextBuffer& buffer, int score);
// "LEVEL : " and the level.
void FormatLevelLine(TextBuffer& buffer, int level);
