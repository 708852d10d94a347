// The verifier process's side: replays come in on one pipe, verdicts go out on another. The
// board starts one such process per verifier thread, since the game is one per process.
#pragma once

// The file descriptors a verifier process reads replays from and writes verdicts to.
constexpr int VerifierJobsFd = 3;
constexpr int VerifierVerdictsFd = 4;

// Each job is its length in decimal and a newline, then the replay's bytes; each answer one
// line of JSON. Returns the process's exit status once the board closes the jobs pipe.
int RunVerifierWorker(int maxFrames);
