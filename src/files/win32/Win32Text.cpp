// Conversions through the process's code page, as the C runtime and std::filesystem use it.
#include "files/win32/Win32Text.h"

#include <windows.h>

// Converts in both directions with two calls: the first has no output buffer and measures, the
// second fills a string of exactly that size. Lengths are passed explicitly, so no terminator is
// counted or written. SystemMessage fetches its text wide and returns it through NarrowFromWide.
std::wstring WideFromNarrow(const std::string& text) {
    // The conversion call treats a length of zero as an error, so empty text is answered here.
    if (text.empty()) return {};
    const int length = static_cast<int>(text.size());
    const int wideLength = MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), length, wide.data(), wideLength);
    return wide;
}

std::string NarrowFromWide(const std::wstring& text) {
    if (text.empty()) return {};
    const int length = static_cast<int>(text.size());
    const int narrowLength =
        WideCharToMultiByte(CP_ACP, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(narrowLength), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), length, narrow.data(), narrowLength, nullptr,
                        nullptr);
    return narrow;
}

std::string SystemMessage(unsigned long error) {
    wchar_t* message = nullptr;
    // With ALLOCATE_BUFFER Windows stores a pointer to its own buffer in message, hence the cast
    // and the LocalFree below.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&message), 0, nullptr);
    if (length == 0 || message == nullptr) return "Windows error " + std::to_string(error);
    std::wstring text(message, length);
    LocalFree(message);
    // "Access is denied.\r\n" becomes "Access is denied", ready to stand inside a longer message.
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L'.')) {
        text.pop_back();
    }
    return NarrowFromWide(text);
}
