// Runs the real program on the headless kit, in-process, and collects what it showed.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "kits/headless/HeadlessKit.h"

struct RunResult {
    int exitCode = 0;
    int framesPresented = 0;
    std::vector<std::string> trace;           // one JSON line per stepped frame
    std::map<int, std::vector<Color>> shots;  // frame -> pixels, for the frames asked for
};

struct RunRequest {
    int frames = 600;
    std::string keys;  // a key script, as vorblex-replay reads it
    std::uint64_t seed = 0;
    std::vector<std::uint64_t> randomValues;
    std::vector<int> shotFrames;
    bool drawOnlyShots = false;  // the other frames played unseen, as a checked replay is
    int frameCostMs = 0;
    int clockStartMs = 0;
    std::optional<int> soundMs;
    bool failInit = false;
    bool trace = true;
    KitCallLog* callLog = nullptr;  // records every kit call of the run when set
};

RunResult RunHeadless(const RunRequest& request);

// The keys of a script, for tests that build HeadlessSetup themselves.
KeyTimeline Keys(std::string_view script);
