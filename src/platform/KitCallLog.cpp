// The recorder of kit calls that tests install.
#include "platform/KitCallLog.h"

#include <algorithm>
#include <utility>

// Calls are appended to whichever log was installed last, so one must be installed before
// recording.
KitCallLog* kitCallRecorder = nullptr;

void RecordKitCalls(KitCallLog* log) { kitCallRecorder = log; }

void RecordKitCall(const char* operation, std::initializer_list<long long> args) {
    KitCall call{operation, {}};
    // Arguments beyond the size of call.args are dropped.
    std::copy_n(args.begin(), std::min<std::size_t>(args.size(), call.args.size()),
                call.args.begin());
    kitCallRecorder->push_back(std::move(call));
}
