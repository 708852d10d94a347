// vorblex-replay --replay: loading a recorded game, setting the headless kit up to play it,
// and telling the player how it compared.
#pragma once

#include <optional>
#include <string>

#include "platform/headless/HeadlessKit.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayOptions.h"
#include "replay/ReplayVerifier.h"

// The replay in the file, or nothing after a message on stderr (a file that cannot be read,
// is malformed, or is of a newer format).
std::optional<Replay> LoadReplay(const std::string& path);

// Keys and chance from the recording, and the frames to play: the recording's own, or fewer
// when --frames asks for fewer.
void SetUpPlayback(const Replay& replay, const ReplayOptions& options, HeadlessSetup& setup);

// Says on stderr what the verdict means and returns the exit status for it.
int ReportVerdict(const std::string& path, const Replay& replay, const ReplayVerdict& verdict);

constexpr int ReplayMalformed = 2;
constexpr int ReplayDiverged = 3;
