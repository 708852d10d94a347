// The trace line of the headless runner, which counts the sounds its kit started.
#include "replay-runner/TraceWriter.h"

#include "kits/headless/HeadlessKit.h"
#include "replay-checks/TraceState.h"

std::string TraceLine(int frame, Scene next) {
    return TraceStateLine(frame, next, static_cast<long long>(HeadlessSoundStarts().size()));
}
