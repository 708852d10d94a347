// Ctrl+C, Ctrl+Break and closing the console, on Windows: noted as SIGINT or SIGTERM and
// obeyed between two frames, so the outputs end whole; a second one ends the program at once.
#include <windows.h>

#include <csignal>

#include "replay-runner/StopSignals.h"

namespace {

volatile LONG caughtSignal = 0;

BOOL WINAPI NoteConsoleEvent(DWORD event) {
    const LONG number = event == CTRL_C_EVENT ? SIGINT : SIGTERM;
    // FALSE hands the event on to Windows, which ends the program.
    return InterlockedCompareExchange(&caughtSignal, number, 0) == 0 ? TRUE : FALSE;
}

}  // namespace

void CatchStopSignals() { SetConsoleCtrlHandler(NoteConsoleEvent, TRUE); }

int CaughtStopSignal() { return static_cast<int>(caughtSignal); }
