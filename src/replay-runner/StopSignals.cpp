// The handler only stores the signal's number: anything more is not safe inside a handler.
#include "replay-runner/StopSignals.h"

#include <signal.h>

#include <csignal>
#include <initializer_list>

namespace {

volatile std::sig_atomic_t caughtSignal = 0;

void NoteSignal(int number) { caughtSignal = number; }

}  // namespace

void CatchStopSignals() {
    struct sigaction action {};
    action.sa_handler = NoteSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND: should the run not end (a write blocked on a full pipe), the next signal
    // ends the program the usual way.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (int stop : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) sigaction(stop, &action, nullptr);
    std::signal(SIGXFSZ, SIG_IGN);
}

int CaughtStopSignal() { return caughtSignal; }
