// Loading a recorded game for playing back, and telling the player how the playback compared
// with the recording. Shared by the headless and the windowed playback.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "replay-checks/ReplayVerifier.h"
#include "replay-format/ReplayFile.h"

constexpr int ReplayMalformed = 2;
constexpr int ReplayDiverged = 3;
// An hour's recording is a few hundred kilobytes; this is a long way above any real game.
constexpr std::uint64_t LargestReplayBytes = 16u * 1024 * 1024;

// The replay in the file, or nothing after a message on stderr (a file that cannot be read,
// is malformed, or is of a newer format). `program` starts the message. With `text`, the
// file's bytes are kept there too.
std::optional<Replay> LoadReplay(const std::string& program, const std::string& path,
                                 std::string* text = nullptr);

// What the verdict means, in the words ReportVerdict says after the file's name; empty for a
// replay that matches. A server that verifies uploads answers with the same words.
std::string VerdictWords(const Replay& replay, const ReplayVerdict& verdict);

// Says on stderr what the verdict means and returns the exit status for it.
int ReportVerdict(const std::string& program, const std::string& path, const Replay& replay,
                  const ReplayVerdict& verdict);
