// The frames drawn for the shots asked for.
#include "replay-runner/DrawnFrames.h"

#include <cstdlib>
#include <cstring>
#include <set>

namespace {

// Builds the test that says whether a frame is drawn. The environment is read once per DrawnFrames
// call, and the frame numbers are copied into the returned function, which therefore does not need
// shots afterwards.
bool EnvironmentAsksForEveryFrame() {
    const char* value = std::getenv(DrawEveryFrameVariable);
    return value != nullptr && std::strcmp(value, "1") == 0;
}

}  // namespace

std::function<bool(int frame)> DrawnFrames(const std::vector<std::pair<int, std::string>>& shots) {
    if (EnvironmentAsksForEveryFrame()) return [](int) { return true; };
    std::set<int> frames;
    for (const auto& [frame, path] : shots) frames.insert(frame);
    return [frames = std::move(frames)](int frame) { return frames.count(frame) != 0; };
}
