// Signals during a run: an interrupt or a termination ends the run between two frames, so the
// outputs end whole; a file-size limit shows up as a write error instead of a silent death.
#pragma once

// SIGINT and SIGTERM are noted, not obeyed at once; a second one ends the program at once.
// SIGXFSZ is ignored, so a write past `ulimit -f` fails with an error the outputs report.
void CatchStopSignals();

// The signal that asked the run to stop, or 0.
int CaughtStopSignal();
