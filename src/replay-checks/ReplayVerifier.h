// Follows a replayed game frame by frame and compares it with the recording's checks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "app/Scene.h"
#include "replay-checks/ReplayDigest.h"
#include "replay-format/ReplayFile.h"

enum class ReplayResult {
    Matches,         // played to the recording's end, every check and the end matched
    CutShort,        // no end line: played to the last check, which matched with all before it
    NothingChecked,  // played, but the recording holds no check to compare (nor an end)
    StoppedEarly,    // stopped before the recording's end: the checks before matched
    Diverged,
};

struct ReplayVerdict {
    ReplayResult result = ReplayResult::Matches;
    // Diverged: the first frame found to differ; CutShort, StoppedEarly: the last check that
    // matched (-1 for none).
    int frame = 0;
    int stoppedAt = 0;   // StoppedEarly: the frame the playback stopped at
    std::string detail;  // Diverged: what differs there
};

// The frames a replay is played for: to the pass that ended the recorded game, or for a
// recording cut short, through its last check (through its last key line when it has none).
// Never more than the largest int, whatever the frames in the file.
int FramesToPlay(const Replay& replay);

class ReplayVerifier {
public:
    explicit ReplayVerifier(const Replay& recording) : replay(recording) {}

    // After every scene step of the replayed game, with the draws it made so far.
    void AfterStep(int frame, Scene next, std::size_t drawsSoFar);
    // A recorded draw the game could not have been handed: the value is not below the number of
    // choices the game drew among. The frame stepping now diverges.
    void DrawOutOfRange(std::uint32_t value, long long choices);
    // In a challenge game, a recorded draw (counted from 0) that is not the one the challenge's
    // generator hands out there. The frame stepping now diverges.
    void NotTheChallengesDraw(std::size_t draw, std::uint32_t recorded, int expected);
    // True once a difference is found: nothing after it can match, so the run may stop there.
    bool HasDiverged() const { return verdict.result == ReplayResult::Diverged; }
    // Once the game has ended. endedInPass is the pass of the frame loop that ended it;
    // playedFrames the frames it was given to play (fewer than the recording's when the player
    // asked for fewer, or stopped it).
    ReplayVerdict Finish(int endedInPass, std::size_t drawsMade, int playedFrames);

private:
    void Diverge(int frame, std::string detail);
    void CheckEnd(std::size_t drawsMade);
    std::string UnreachedCheck() const;
    bool EveryCheckCompared() const { return nextCheck == replay.checks.size(); }
    // A challenge game's draws never run out: past the recorded ones the generator hands them.
    bool DrawsRanOut(std::size_t drawsMade) const {
        return !replay.challenge && drawsMade > replay.draws.size();
    }

    const Replay& replay;
    ReplayDigest digest;
    std::size_t nextCheck = 0;
    int lastMatchedCheck = -1;
    std::optional<std::string> drawFault;  // found in the step now running
    ReplayVerdict verdict;
};
