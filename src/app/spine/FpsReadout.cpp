// The frames-per-second readout, drawn over whatever the scene drew.
#include "app/spine/FpsReadout.h"

#include <cmath>
#include <cstdio>

#include "app/FrameRate.h"
#include "app/Palette.h"
#include "platform/Kit.h"
#include "text/CubeText.h"

namespace {

// Takes the mean frame time to a rate, the rate to text and the text to the screen. An empty
// optional stands for having no rate at each stage, and only the text stage turns it into
// NoRateText.
std::optional<double> FramesPerSecond(std::optional<double> averageFrameTimeMs) {
    constexpr double SecondMs = 1000.0;
    if (!averageFrameTimeMs || !(*averageFrameTimeMs > 0.0)) return std::nullopt;
    const double rate = SecondMs / *averageFrameTimeMs;
    if (!std::isfinite(rate)) return std::nullopt;
    return rate;
}

}  // namespace

FpsText FpsReadoutText(std::optional<double> averageFrameTimeMs) {
    FpsText text{};
    const std::optional<double> rate = FramesPerSecond(averageFrameTimeMs);
    if (rate) {
        std::snprintf(text.data(), text.size(), "FPS[%.1f]", *rate);
    } else {
        std::snprintf(text.data(), text.size(), "%s", NoRateText);
    }
    return text;
}

void DrawFpsReadout() {
    // An unseen frame skips the formatting as well as the drawing.
    if (!FrameIsSeen()) return;
    constexpr int TextSize = 16;
    constexpr int Spacing = 1;
    const FrameRate& frameRate = *GetFrameRate();
    std::optional<double> averageMs;
    // The average is a plain 0.0 until a cycle closes, so it is passed on only once it counts as
    // measured.
    if (frameRate.HasMeasuredAverage()) averageMs = frameRate.AverageFrameTime();
    const FpsText text = FpsReadoutText(averageMs);
    CubeText::DrawString(0, 0, text.data(), ColorBlue(), TextSize, Spacing);
}
