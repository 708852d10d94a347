// The millisecond clock from the performance counter, and the real sleep.
#include "kits/win32/Win32Clock.h"

#include <windows.h>
// After windows.h, whose types it uses.
#include <mmsystem.h>

#include "platform/Kit.h"

namespace {

constexpr UINT TimerResolutionMs = 1;
bool resolutionRaised = false;

long long CounterFrequency() {
    LARGE_INTEGER frequency{};
    QueryPerformanceFrequency(&frequency);
    return frequency.QuadPart;
}

}  // namespace

void RaiseTimerResolution() {
    if (!resolutionRaised) resolutionRaised = timeBeginPeriod(TimerResolutionMs) == TIMERR_NOERROR;
}

void RestoreTimerResolution() {
    if (resolutionRaised) timeEndPeriod(TimerResolutionMs);
    resolutionRaised = false;
}

int MillisecondClock(int) {
    constexpr long long ThirtyOneBits = 0x7FFFFFFF;
    static const long long frequency = CounterFrequency();
    LARGE_INTEGER now{};
    QueryPerformanceCounter(&now);
    // Whole seconds and the rest apart, so that the product cannot overflow however long the
    // machine has been up.
    const long long seconds = now.QuadPart / frequency;
    const long long rest = now.QuadPart % frequency;
    return static_cast<int>((seconds * 1000 + rest * 1000 / frequency) & ThirtyOneBits);
}

void Sleep(int milliseconds) {
    if (milliseconds > 0) ::Sleep(static_cast<DWORD>(milliseconds));
}
