// The score, level and fall interval rules of a clearing lock.
#include "play/ScoreRules.h"

#include <limits>

int AddPoints(int score, int points) {
    constexpr int MaxScore = std::numeric_limits<int>::max();
    return score > MaxScore - points ? MaxScore : score + points;
}

// One lock earns at most 4000 points, so a level is gained at most once per lock.
LevelState RaiseLevel(int score, LevelState before) {
    constexpr int FastIntervalFrames = 10;
    constexpr int BigStepFrames = 3;
    constexpr int MinIntervalFrames = 1;
    if (score / PointsPerLevel < before.level) return before;
    LevelState after{before.level + 1, before.fallInterval};
    after.fallInterval -= after.fallInterval > FastIntervalFrames ? BigStepFrames : 1;
    // The interval cannot shrink below one frame, so the top level is given back.
    if (after.fallInterval < MinIntervalFrames) {
        after.fallInterval = MinIntervalFrames;
        after.level -= 1;
    }
    return after;
}
