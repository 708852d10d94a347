// The words key scripts and replay files use for keys.
#pragma once

#include <string>
#include <string_view>

// The scan code for a key name ("Enter", "Left", ...) or a decimal 0..255; -1 for anything else.
int KeyCodeFromName(std::string_view name);
// The word for a scan code: its key name when it has one, else the decimal code.
std::string KeyNameOf(int code);
