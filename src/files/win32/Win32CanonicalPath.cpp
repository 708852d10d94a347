// Canonical paths from GetFullPathName, which resolves "." and ".." against the working folder
// the way Windows itself opens the file; it keeps the program free of std::filesystem, whose
// locale support alone would double the size of the game.
#include <windows.h>

#include "files/CanonicalPath.h"
#include "files/win32/Win32Text.h"

std::string CanonicalPath(const std::string& path) {
    const std::wstring widePath = WideFromNarrow(path);
    const DWORD length = GetFullPathNameW(widePath.c_str(), 0, nullptr, nullptr);
    if (length == 0) return path;
    std::wstring full(length, L'\0');
    const DWORD written = GetFullPathNameW(widePath.c_str(), length, full.data(), nullptr);
    if (written == 0 || written >= length) return path;
    full.resize(written);
    // Windows' file names are compared without regard to case.
    CharLowerBuffW(full.data(), static_cast<DWORD>(full.size()));
    return NarrowFromWide(full);
}
