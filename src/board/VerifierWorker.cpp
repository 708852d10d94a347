// A verifier process lives as long as its board: it ends when the jobs pipe closes, and the
// kernel ends it should the board die first.
#include "board/VerifierWorker.h"

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "board/ReplayPlaying.h"
#include "board/Verification.h"

namespace {

// Largest replay a board accepts, with room to spare; a longer length is a broken pipe.
constexpr std::size_t LargestJobBytes = 4u * 1024 * 1024;

bool ReadExactly(int fd, char* bytes, std::size_t count) {
    while (count > 0) {
        const ssize_t got = read(fd, bytes, count);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        bytes += got;
        count -= static_cast<std::size_t>(got);
    }
    return true;
}

bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t wrote = write(fd, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

bool ReadLength(int fd, std::size_t& length) {
    std::string digits;
    char byte = 0;
    while (ReadExactly(fd, &byte, 1)) {
        if (byte == '\n') {
            if (digits.empty() || digits.size() > 9) return false;
            length = std::stoul(digits);
            return length <= LargestJobBytes;
        }
        if (byte < '0' || byte > '9') return false;
        digits += byte;
    }
    return false;
}

}  // namespace

int RunVerifierWorker(int maxFrames) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    std::size_t length = 0;
    while (ReadLength(VerifierJobsFd, length)) {
        std::string replay(length, '\0');
        if (!ReadExactly(VerifierJobsFd, replay.data(), length)) return 1;
        const Verification verification = PlayReplay(replay, maxFrames);
        if (!WriteAll(VerifierVerdictsFd, VerificationToJson(verification) + "\n")) return 1;
    }
    return 0;
}
