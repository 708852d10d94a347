// posix_spawn is safe in a program with many threads, where fork alone is not; the new
// process gets its two pipes and nothing else the board has open.
#include "board/VerifierProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <vector>

#include "board/VerifierWorker.h"

// Starts a child process and trades jobs for one-line verdicts over two pipes. Verify first makes
// sure a child is running, then writes the replay's length and bytes and blocks in ReadLine until
// the answer comes. The pid, both descriptors and the pending text belong to one child, so Stop
// resets them together, and a failed exchange ends there, leaving the next call to start afresh.
extern char** environ;

namespace {

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // A pipe may take fewer bytes than offered, so the loop drops what went and offers the
        // rest.
        const ssize_t wrote = write(fd, bytes.data(), bytes.size());
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(wrote));
    }
    return true;
}

void CloseIfOpen(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
}

}  // namespace

bool VerifierProcess::Start() {
    int toChild[2], fromChild[2];
    if (pipe2(toChild, O_CLOEXEC) != 0) return false;
    if (pipe2(fromChild, O_CLOEXEC) != 0) {
        close(toChild[0]);
        close(toChild[1]);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies made by dup2 do not carry O_CLOEXEC, so these two ends survive the exec while the
    // originals close.
    posix_spawn_file_actions_adddup2(&actions, toChild[0], VerifierJobsFd);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], VerifierVerdictsFd);
    posix_spawn_file_actions_addclosefrom_np(&actions, VerifierVerdictsFd + 1);
    const std::string frames = std::to_string(maxFrames);
    std::vector<char*> arguments{const_cast<char*>("vorblex-board"),
                                 const_cast<char*>("--verifier-process"),
                                 const_cast<char*>(frames.c_str()), nullptr};
    pid_t started = -1;
    const int failed =
        posix_spawn(&started, program.c_str(), &actions, nullptr, arguments.data(), environ);
    pid = started;
    posix_spawn_file_actions_destroy(&actions);
    // The child's ends must be closed here: while the board held a write end of the verdicts pipe,
    // ReadLine would never see end of file after the child died.
    close(toChild[0]);
    close(fromChild[1]);
    jobs = toChild[1];
    verdicts = fromChild[0];
    // posix_spawn returns the error number itself instead of setting errno.
    if (failed != 0) {
        std::cerr << "vorblex-board: cannot start a verifier: " << std::strerror(failed) << "\n";
        pid = -1;
        Stop();
        return false;
    }
    return true;
}

void VerifierProcess::Stop() {
    CloseIfOpen(jobs);
    CloseIfOpen(verdicts);
    // Half a line from the old process would otherwise be read as the start of the new one's
    // verdict.
    pending.clear();
    if (pid <= 0) return;
    kill(pid, SIGKILL);
    // Waiting after the kill reaps the child, so no zombie is left.
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    pid = -1;
}

std::optional<std::string> VerifierProcess::ReadLine() {
    char buffer[4096];
    for (;;) {
        const std::size_t newline = pending.find('\n');
        if (newline != std::string::npos) {
            std::string line = pending.substr(0, newline);
            // With "a\nbc" pending, "a" is returned and "bc" stays for the next call.
            pending.erase(0, newline + 1);
            return line;
        }
        const ssize_t got = read(verdicts, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return std::nullopt;
        pending.append(buffer, static_cast<std::size_t>(got));
    }
}

// A process that died while it waited (killed, or out of memory) would fail the next game for
// no fault of the game's: it is replaced before it is given one.
void VerifierProcess::ReplaceIfDead() {
    if (pid <= 0 || waitpid(pid, nullptr, WNOHANG) != pid) return;
    std::cerr << "vorblex-board: a waiting verifier process had ended; starting another\n";
    // waitpid has just reaped this child, so its number may be reused: clearing pid first keeps
    // Stop from killing a stranger.
    pid = -1;
    Stop();
}

bool VerifierProcess::EnsureRunning() {
    ReplaceIfDead();
    return pid > 0 || Start();
}

// Asked without reaping, so the thread that drives the process still finds it ended.
bool VerifierProcess::Alive() const {
    const pid_t running = pid;
    if (running <= 0) return false;
    siginfo_t info{};
    // With WNOHANG, waitid also succeeds when nothing has ended, and si_pid then stays 0.
    return waitid(P_PID, static_cast<id_t>(running), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == 0;
}

std::optional<Verification> VerifierProcess::Verify(std::string_view replay) {
    if (!EnsureRunning()) return std::nullopt;
    Verification verification;
    // A replay of "hello" goes out as "5\nhello".
    if (WriteAll(jobs, std::to_string(replay.size()) + "\n") && WriteAll(jobs, replay)) {
        const std::optional<std::string> line = ReadLine();
        if (line && VerificationFromJson(*line, verification)) return verification;
    }
    std::cerr << "vorblex-board: a verifier process broke off; starting another\n";
    Stop();
    return std::nullopt;
}
