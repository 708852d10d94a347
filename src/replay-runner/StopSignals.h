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
