// The text of the frames-per-second readout in the top-left corner.
#pragma once

#include <array>
#include <optional>

using FpsText = std::array<char, 64>;

// What the readout shows while it has no rate to show.
constexpr const char* NoRateText = "FPS[--.-]";

// "FPS[60.0]" for a mean frame time of 16.67 ms. Without a measured mean, or with one that
// gives no finite rate, NoRateText rather than a made-up number, "inf" or "nan".
FpsText FpsReadoutText(std::optional<double> averageFrameTimeMs);

// Draws "FPS[...]" in the top-left corner, over whatever the scene drew.
void DrawFpsReadout();
