// Text from a file, made safe to show in a message: a byte a terminal would act on (a control
// byte, or one outside ASCII) appears as \xNN, so a file can never clear or rewrite the screen
// around the message that quotes it.
#pragma once

#include <string>
#include <string_view>

// All of the text, escaped; a backslash is escaped too, so the form cannot be faked.
std::string Escaped(std::string_view text);
// A word for an error message: escaped, cut after 40 bytes with "..." after it.
std::string ShortEscaped(std::string_view word);
// The same between double quotes.
std::string Quoted(std::string_view word);
