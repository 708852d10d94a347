// One verifier process seen from the board: started from the board's own program, handed one
// replay at a time, replaced when it fails.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <optional>
#include <string>
#include <string_view>

#include "board/Verification.h"

class VerifierProcess {
public:
    VerifierProcess(std::string verifierProgram, int largestFrames)
        : program(std::move(verifierProgram)), maxFrames(largestFrames) {}
    ~VerifierProcess() { Stop(); }
    VerifierProcess(const VerifierProcess&) = delete;
    VerifierProcess& operator=(const VerifierProcess&) = delete;

    // Nothing when the process could not be started or broke off: it is then ended, and the
    // next call starts a new one.
    std::optional<Verification> Verify(std::string_view replay);
    // Starts the process if none is running, or the last one has ended; false if it cannot.
    bool EnsureRunning();
    // Whether the process is running now; safe from any thread.
    bool Alive() const;
    void Stop();

private:
    bool Start();
    void ReplaceIfDead();
    std::optional<std::string> ReadLine();

    std::string program;
    int maxFrames;
    std::atomic<pid_t> pid{-1};
    int jobs = -1;        // the board's end of the jobs pipe
    int verdicts = -1;    // and of the verdicts pipe
    std::string pending;  // read from verdicts beyond the last line
};
