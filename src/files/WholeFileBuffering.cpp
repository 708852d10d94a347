// The parts of WholeFileOutput that are the same on every system: buffering the writes,
// keeping the first failure, and the order of the steps that open and finish the file.
#include "files/WholeFileOutput.h"

namespace {
constexpr std::size_t BufferBytes = 64 * 1024;
}

WholeFileOutput::~WholeFileOutput() { Abandon(); }

bool WholeFileOutput::Open(const std::string& path, std::string& error) {
    Abandon();
    firstError.clear();
    buffer.clear();
    if (path.empty()) {
        error = "no file name";
        return false;
    }
    return OpenPath(path, error);
}

void WholeFileOutput::Write(std::string_view bytes) {
    if (fd < 0 || Failing()) return;
    buffer.append(bytes);
    if (buffer.size() >= BufferBytes) FlushBuffer();
}

bool WholeFileOutput::Finish(std::string& error) {
    if (fd < 0 && firstError.empty()) Fail("not open");
    if (!Failing()) FlushBuffer();
    SyncAndClose();
    if (!Failing() && !streaming) MoveIntoPlace();
    if (!Failing()) temporary.clear();
    Abandon();
    error = firstError;
    return firstError.empty();
}

void WholeFileOutput::Fail(std::string reason) {
    if (firstError.empty()) firstError = std::move(reason);
    buffer.clear();
}

bool WriteWholeFile(const std::string& path, std::string_view bytes, std::string& error) {
    WholeFileOutput output;
    if (!output.Open(path, error)) return false;
    output.Write(bytes);
    return output.Finish(error);
}
