// The optional present-time log.
#include "kits/sdl/PresentLog.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

std::FILE* presentLog = nullptr;
bool logChecked = false;

// The variable is read once; a file that cannot be opened is reported and logging stays off.
void OpenLogOnce() {
    if (logChecked) return;
    logChecked = true;
    const char* path = std::getenv("VORBLEX_PRESENT_LOG");
    if (path == nullptr || path[0] == '\0') return;
    presentLog = std::fopen(path, "w");
    if (presentLog == nullptr) {
        std::fprintf(stderr, "vorblex: cannot write the present log %s\n", path);
        return;
    }
    // Line by line, so that a watcher sees each frame as it is presented.
    std::setvbuf(presentLog, nullptr, _IOLBF, 0);
}

}  // namespace

void NotePresent() {
    OpenLogOnce();
    if (presentLog == nullptr) return;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const long long micros = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
    std::fprintf(presentLog, "%lld\n", micros);
}

void ClosePresentLog() {
    if (presentLog != nullptr) std::fclose(presentLog);
    presentLog = nullptr;
    logChecked = false;
}
