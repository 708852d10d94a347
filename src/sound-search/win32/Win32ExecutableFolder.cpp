// The running program's folder from the module's own path, which Windows may give longer than
// MAX_PATH: the buffer grows until the whole path fits.
#include <windows.h>

#include "files/win32/Win32Text.h"
#include "sound-search/SoundSearch.h"

std::optional<std::string> ExecutableFolder() {
    constexpr DWORD LongestPath = 32'768;
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return std::nullopt;
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        if (path.size() >= LongestPath) return std::nullopt;
        path.resize(path.size() * 2);
    }
    const std::size_t separator = path.find_last_of(L"\\/");
    if (separator == std::wstring::npos) return std::nullopt;
    return NarrowFromWide(path.substr(0, separator + 1));
}
