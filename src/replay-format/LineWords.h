// The words of a line in a key script or a replay, taken one at a time: a line may hold
// millions of them, and gathering them first would cost more memory than the file itself.
#pragma once

#include <string_view>

bool IsBlank(char c);
// Takes the next word off the front of line; false when none is left.
bool TakeWord(std::string_view& line, std::string_view& word);
// A plain decimal number within 0..limit, nothing else (no sign, no spaces).
bool ParseDecimal(std::string_view word, long long limit, long long& value);
