// The text of the frames-per-second readout in the top-left corner.
#pragma once

#include <array>
#include <optional>

using FpsText = std::array<char, 64>;

// "FPS[60.0]" for a mean frame time of 16.67 ms. Without a measured mean, or with one that
// gives no finite rate, the readout shows NoRateText rather than a made-up number.
FpsText FpsReadoutText(std::optional<double> averageFrameTimeMs);

constexpr const char* NoRateText = "FPS[--.-]";
