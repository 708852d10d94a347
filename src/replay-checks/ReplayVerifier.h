// Follows a replayed game frame by frame and compares it with the recording's checks.
#pragma once

#include <cstddef>
#include <string>

#include "app/Scene.h"
#include "replay-checks/ReplayDigest.h"
#include "replay-format/ReplayFile.h"

enum class ReplayResult { Matches, CutShort, Diverged };

struct ReplayVerdict {
    ReplayResult result = ReplayResult::Matches;
    int frame = 0;       // Diverged: the first frame found to differ; CutShort: the last checked
    std::string detail;  // Diverged: what differs there
};

// The frames a replay is played for: to the pass that ended the recorded game, or for a
// recording cut short, to its last check.
int FramesToPlay(const Replay& replay);

class ReplayVerifier {
public:
    explicit ReplayVerifier(const Replay& recording) : replay(recording) {}

    // After every scene step of the replayed game, with the draws it made so far.
    void AfterStep(int frame, Scene next, std::size_t drawsSoFar);
    // Once the game has ended. endedInPass is the pass of the frame loop that ended it;
    // playedFrames the frames it was given to play (fewer than the recording's when the player
    // asked for fewer, or stopped it).
    ReplayVerdict Finish(int endedInPass, std::size_t drawsMade, int playedFrames);

private:
    void Diverge(int frame, std::string detail);
    void CheckEnd(std::size_t drawsMade);

    const Replay& replay;
    ReplayDigest digest;
    std::size_t nextCheck = 0;
    int lastMatchedCheck = -1;
    int lastSteppedFrame = -1;
    ReplayVerdict verdict;
};
