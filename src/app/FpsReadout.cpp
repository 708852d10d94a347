// The frames-per-second readout, drawn over whatever the scene drew.
#include "app/FpsReadout.h"

#include <cmath>
#include <cstdio>

#include "app/FrameRate.h"
#include "app/Palette.h"
#include "text/CubeText.h"

// Turns the frame pacer's mean frame time into a short text and draws it at the top left.
FpsText FpsReadoutText(std::optional<double> averageFrameTimeMs) {
    FpsText text{};
    // A missing, zero or negative mean becomes NaN, so the single isfinite test below catches it
    // together with a quotient that overflows to infinity. A mean of 20 ms gives 50.0.
    const double rate = averageFrameTimeMs.value_or(0.0) > 0.0 ? 1000.0 / *averageFrameTimeMs : NAN;
    if (std::isfinite(rate)) {
        std::snprintf(text.data(), text.size(), "FPS[%.1f]", rate);
    } else {
        std::snprintf(text.data(), text.size(), "%s", NoRateText);
    }
    return text;
}

void DrawFpsReadout() {
    constexpr int TextSize = 16;
    constexpr int Spacing = 1;
    const FrameRate& frameRate = *GetFrameRate();
    std::optional<double> average;
    if (frameRate.HasMeasuredAverage()) average = frameRate.AverageFrameTime();
    const FpsText text = FpsReadoutText(average);
    CubeText::DrawString(0, 0, text.data(), ColorBlue(), TextSize, Spacing);
}
