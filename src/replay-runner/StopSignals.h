// Signals during a run: an interrupt, a termination, a hang-up, a quit or a closed pipe ends the
// run between two frames, so the outputs end whole; a file-size limit shows up as a write error
// instead of a silent death.
#pragma once

// SIGINT, SIGTERM, SIGHUP, SIGQUIT and SIGPIPE are noted, not obeyed at once; a second one ends
// the program at once. A closed pipe then shows up as a write error that ends the run.
// SIGXFSZ is ignored, so a write past `ulimit -f` fails with an error the outputs report.
void CatchStopSignals();

// The signal that asked the run to stop, or 0.
int CaughtStopSignal();

// While one lives, a stop signal also ends a call that waits for another program (opening a
// FIFO that nobody reads yet): the call fails, and CaughtStopSignal says why. Outputs are
// opened under one, since the run has not begun and no frame would look at the signal.
class StopSignalsEndWaits {
public:
    StopSignalsEndWaits();
    ~StopSignalsEndWaits();
    StopSignalsEndWaits(const StopSignalsEndWaits&) = delete;
    StopSignalsEndWaits& operator=(const StopSignalsEndWaits&) = delete;
};
