// Which frames of a headless run are drawn: only those whose picture someone asked for. A
// replay checked, a trace written or a game verified reads the game's state, never a pixel, so
// it plays many times faster without drawing.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

// The environment variable that has every frame drawn all the same, as every run once did:
// only to measure what drawing costs, since nothing else a run gives can change with it.
constexpr const char* DrawEveryFrameVariable = "VORBLEX_DRAW_EVERY_FRAME";

// The frames of the shots asked for (frame, path), unless the environment asks for every one.
std::function<bool(int frame)> DrawnFrames(const std::vector<std::pair<int, std::string>>& shots);
