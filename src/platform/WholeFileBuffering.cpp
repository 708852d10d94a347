// The parts of WholeFileOutput that are the same on every system: buffering the writes and
// keeping the first failure, which Finish reports.
#include "platform/WholeFileOutput.h"

namespace {
constexpr std::size_t BufferBytes = 64 * 1024;
}

void WholeFileOutput::Write(std::string_view bytes) {
    if (fd < 0 || Failing()) return;
    buffer.append(bytes);
    if (buffer.size() >= BufferBytes) FlushBuffer();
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
