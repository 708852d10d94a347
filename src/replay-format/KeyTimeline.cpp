// One array of frames to search, and the codes of all changes end to end.
#include "replay-format/KeyTimeline.h"

#include <algorithm>

void KeyTimeline::Add(int frame, const KeyboardState& keys) {
    for (std::size_t code = 0; code < keys.size(); ++code) {
        if (keys[code] != 0) downCodes.push_back(static_cast<std::uint8_t>(code));
    }
    frames.push_back(frame);
    // Taken once the codes are in, so a change with no keys repeats the end before it and reads
    // back as empty.
    codeEnds.push_back(static_cast<std::uint32_t>(downCodes.size()));
}

void KeyTimeline::Add(int frame, std::span<const std::uint8_t> codes) {
    downCodes.insert(downCodes.end(), codes.begin(), codes.end());
    frames.push_back(frame);
    codeEnds.push_back(static_cast<std::uint32_t>(downCodes.size()));
}

void KeyTimeline::Reserve(std::size_t changes) {
    frames.reserve(changes);
    codeEnds.reserve(changes);
}

KeyboardState KeyTimeline::KeysAt(std::size_t change) const {
    KeyboardState keys{};
    // With ends 2, 2, 3, change 1 spans nothing and change 2 holds only downCodes[2].
    const std::uint32_t begin = change == 0 ? 0 : codeEnds[change - 1];
    for (std::uint32_t i = begin; i < codeEnds[change]; ++i) keys[downCodes[i]] = 1;
    return keys;
}

KeyboardState KeyTimeline::KeysDownIn(int frame) const {
    // The first change later than `frame`, so the one before it is in force: with changes at 10
    // and 20, frame 15 gives change 0. The search relies on rising frames.
    const auto after = std::upper_bound(frames.begin(), frames.end(), frame);
    if (after == frames.begin()) return KeyboardState{};
    return KeysAt(static_cast<std::size_t>(after - frames.begin()) - 1);
}
