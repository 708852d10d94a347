// Text between the program's narrow strings and Windows' wide ones. Narrow strings (file
// names from the command line, messages) are in the process's code page, which the manifest
// makes UTF-8; the wide ones are what the W functions take.
#pragma once

#include <string>

std::wstring WideFromNarrow(const std::string& text);
std::string NarrowFromWide(const std::wstring& text);

// Windows' own sentence for an error code from GetLastError, without the trailing line break.
std::string SystemMessage(unsigned long error);
