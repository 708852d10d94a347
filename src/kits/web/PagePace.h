// How fast the web kit's time runs: the game's own pace, or faster or slower for watching a
// replay. The game's logic counts frames, never milliseconds, so the game is the same at any
// pace; only the frames come sooner or later.
#pragma once

// Frames as fast as they come: every sleep of the frame loop is skipped, its time added to
// the clock at once.
constexpr double PaceAtOnce = 0.0;

// 1 is the game's own pace, 2 twice as fast, 0.5 half as fast, PaceAtOnce no waiting at all.
void SetPagePace(double speed);
