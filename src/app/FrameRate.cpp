// PLACEHOLDER until frame pacing lands.
#include "app/FrameRate.h"

#include "app/SingleInstance.h"

void FrameRate::Wait() { frameCounter = (frameCounter + 1) % FramesPerCycle; }

void DrawFpsReadout() {}

void CreateFrameRate() { SingleInstance<FrameRate>::Create(); }
void DestroyFrameRate() { SingleInstance<FrameRate>::Destroy(); }
FrameRate* GetFrameRate() { return SingleInstance<FrameRate>::Get(); }
