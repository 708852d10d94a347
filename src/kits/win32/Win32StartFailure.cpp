// The start-up failure's message box.
#include "kits/win32/Win32StartFailure.h"

#include <windows.h>

#include <cstdio>
#include <string>

#include "files/win32/Win32Text.h"

void ShowStartFailure(StartFailure failure, unsigned long systemError) {
    const std::string reason = systemError != 0 ? SystemMessage(systemError) : std::string();
    const std::string message = StartFailureMessage(failure, reason);
    std::fprintf(stderr, "%s\n", message.c_str());
    // Without a window of its own, the box is owned by nobody; MB_SETFOREGROUND keeps it from
    // opening behind whatever the player clicked the game from.
    MessageBoxW(nullptr, WideFromNarrow(message).c_str(), L"Vorblex",
                MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}
