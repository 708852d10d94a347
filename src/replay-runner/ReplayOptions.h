// The replay tool's command line.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

struct ReplayOptions {
    int frames = 600;
    bool framesGiven = false;  // a replay file plays to its own end unless --frames says less
    std::optional<std::string> keysFile;
    unsigned long long seed = 0;
    std::optional<std::string> randomFile;
    std::vector<std::pair<int, std::string>> shots;  // frame, path
    std::optional<std::string> traceFile;
    int frameCostMs = 0;
    int clockStartMs = 0;
    std::optional<int> soundMs;
    bool failInit = false;
    bool help = false;                      // print the usage and do nothing else
    std::optional<std::string> replayFile;  // a recorded game, played and checked
    bool window = false;                    // play the replay file in a real window
    std::optional<std::string> linkFile;    // a recorded game, printed as a link to the page
    std::optional<std::string> pageUrl;     // the page the link opens
};

// False, with a message for stderr in error, when the arguments are not usable: an unknown
// option, a missing or bad value, an option given twice (only --shot may repeat, each with
// its own file).
bool ParseReplayArguments(const std::vector<std::string>& arguments, ReplayOptions& options,
                          std::string& error);

extern const char* const ReplayUsage;
