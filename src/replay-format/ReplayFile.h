// A recorded game: the keys down in each frame, every chance draw, and checks of the game's
// state along the way. Replay files come from outside, so every fault is reported with its line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "replay-format/KeyTimeline.h"

// The number on a replay's first line, "vorblex replay 1". Raised only when an older reader
// could not play the newer files right.
constexpr int ReplayFormatVersion = 1;

// The recorder checks at least every 30 frames, so a file may ask for at most twice that
// between two checks (the game's start counting as one at frame 0, the end line as the last),
// and a key line at most this far after the check before it. No small file can then ask for a
// long run.
constexpr int LongestFramesBetweenChecks = 60;

// The digest of the game's state after the scene step of `frame` (see ReplayDigest).
struct ReplayCheck {
    int frame = 0;
    std::uint64_t digest = 0;
};

struct Replay {
    std::string gameVersion;           // of the build that recorded it, from its "# version" line
    std::string recordedAt;            // from its "# recorded" line
    KeyTimeline keyChanges;            // the keys down from each key line's frame on
    std::vector<std::uint32_t> draws;  // the values RandomUpTo handed the game, in order
    std::vector<ReplayCheck> checks;
    // The frame whose pass ended the game, and the digest of the whole game. Missing in a
    // recording that was cut short.
    std::optional<ReplayCheck> end;
    // The file ended inside a line (a write cut short), which was left out.
    bool endsMidLine = false;
    // A challenge game's seed, from its "challenge" line: every draw is the shared generator's
    // for this seed, so the file may leave its random lines out.
    std::optional<std::uint64_t> challenge;
};

struct ReplayFileError {
    int line = 0;
    std::string message;
};

// False, with the line and what is wrong with it in error, when the text is not a replay this
// program can play.
bool ParseReplay(std::string_view text, Replay& replay, ReplayFileError& error);
