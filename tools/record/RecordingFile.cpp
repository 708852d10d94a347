// O_EXCL makes "never over an existing file" the kernel's promise rather than a check that a
// race could slip past.
#include "record/RecordingFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

namespace {
// Half a second, counted both in time and in frames: frames run faster than 60 a second while
// the game catches up after a stall.
constexpr std::chrono::milliseconds FlushInterval{500};
constexpr int FlushIntervalPasses = 30;
}  // namespace

// Once the file is closed, discarded or stopped, Close returns at once, so destruction after
// Discard does nothing more.
RecordingFile::~RecordingFile() { Close(); }

bool RecordingFile::Create(const std::string& where) {
    path = where;
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) {
        const bool exists = errno == EEXIST;
        std::cerr << "vorblex-record: cannot record into " << path << ": "
                  << (exists ? "something is already there, and it is left as it is"
                             : std::strerror(errno))
                  << "; the game is played unrecorded\n";
        return false;
    }
    lastFlush = std::chrono::steady_clock::now();
    return true;
}

void RecordingFile::Append(std::string_view lines) {
    if (IsRecording()) pending.append(lines);
}

// Either limit is enough: at 120 passes a second the 30 passes are up after 250 ms, at 20 a second
// the 500 ms are up after 10 passes. Both counts restart together.
void RecordingFile::FlushWhenDue() {
    const auto now = std::chrono::steady_clock::now();
    ++passesSinceFlush;
    if (!IsRecording()) return;
    if (now - lastFlush < FlushInterval && passesSinceFlush < FlushIntervalPasses) return;
    lastFlush = now;
    passesSinceFlush = 0;
    Flush();
}

void RecordingFile::Close() {
    if (!IsRecording()) return;
    Flush();
    // Flush can end in Stop, which closes the descriptor itself, so the state is asked again
    // before closing here.
    if (IsRecording() && ::close(fd) != 0) {
        // Cleared before Stop, which closes whatever descriptor it still finds; this one must not
        // be closed twice.
        fd = -1;
        Stop(std::strerror(errno));
    }
    fd = -1;
}

void RecordingFile::Discard() {
    // After a refused Create this returns before the unlink, so a file that was already at the
    // path survives.
    if (!IsRecording()) return;
    ::close(fd);
    fd = -1;
    ::unlink(path.c_str());
}

void RecordingFile::Flush() {
    std::size_t written = 0;
    // A write may take only part of the text: if 60 of 100 bytes go out, the next call starts at
    // byte 60. An interrupted call is repeated with nothing counted.
    while (written < pending.size()) {
        const ssize_t count = ::write(fd, pending.data() + written, pending.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            Stop(count < 0 ? std::strerror(errno) : "nothing could be written");
            return;
        }
        written += static_cast<std::size_t>(count);
    }
    pending.clear();
}

void RecordingFile::Stop(const std::string& reason) {
    std::cerr << "vorblex-record: cannot write " << path << ": " << reason
              << "; the game goes on unrecorded\n";
    if (fd >= 0) ::close(fd);
    fd = -1;
    pending.clear();
}
