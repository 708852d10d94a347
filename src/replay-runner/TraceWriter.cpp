// The trace line of the headless runner, which counts the sounds its kit started.
#include "replay-runner/TraceWriter.h"

#include "kits/headless/HeadlessKit.h"
#include "replay-checks/TraceState.h"

namespace {

long long SoundsStarted() { return static_cast<long long>(HeadlessSoundStarts().size()); }

}  // namespace

std::string TraceLine(int frame, Scene next) {
    return TraceStateLine(frame, next, SoundsStarted());
}

void PutTraceLine(std::string& text, int frame, Scene next) {
    text.clear();
    AppendTraceStateLine(text, frame, next, SoundsStarted());
    text += '\n';
}
