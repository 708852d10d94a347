// The handler only stores the signal's number: anything more is not safe inside a handler.
#include "replay-runner/StopSignals.h"

#include <signal.h>

#include <array>
#include <csignal>

namespace {

volatile std::sig_atomic_t caughtSignal = 0;

constexpr std::array<int, 5> StopSignals{SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};

void NoteSignal(int number) { caughtSignal = number; }

// Handlers are swapped with the stop signals blocked, so a signal caught in between is never
// followed by a fresh handler that would swallow the next one too.
void NoteStopSignals(int flags) {
    sigset_t stops;
    sigset_t before;
    sigemptyset(&stops);
    for (int stop : StopSignals) sigaddset(&stops, stop);
    sigprocmask(SIG_BLOCK, &stops, &before);
    if (caughtSignal == 0) {
        struct sigaction action {};
        action.sa_handler = NoteSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = flags;
        for (int stop : StopSignals) sigaction(stop, &action, nullptr);
    }
    sigprocmask(SIG_SETMASK, &before, nullptr);
}

// SA_RESETHAND: should the run not end (a write blocked on a full pipe), the next signal ends
// the program the usual way.
constexpr int DuringTheRun = SA_RESTART | SA_RESETHAND;
// Without SA_RESTART a call waiting for someone else (opening a FIFO nobody reads) returns
// with EINTR when a signal comes, instead of waiting on.
constexpr int DuringAWait = SA_RESETHAND;

}  // namespace

void CatchStopSignals() {
    NoteStopSignals(DuringTheRun);
    std::signal(SIGXFSZ, SIG_IGN);
}

int CaughtStopSignal() { return caughtSignal; }

StopSignalsEndWaits::StopSignalsEndWaits() { NoteStopSignals(DuringAWait); }

StopSignalsEndWaits::~StopSignalsEndWaits() { NoteStopSignals(DuringTheRun); }
