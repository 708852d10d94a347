// How points add up and how the score raises the level and shortens the fall interval.
#pragma once

constexpr int PointsPerRow = 1000;
constexpr int PointsPerLevel = 10000;

struct LevelState {
    int level = 1;
    int fallInterval = 30;

    bool operator==(const LevelState&) const = default;
};

// The score after a clearing lock; it stops at the largest int instead of overflowing.
int AddPoints(int score, int points);

// The level and fall interval after a clearing lock has brought the score to `score`.
LevelState RaiseLevel(int score, LevelState before);
