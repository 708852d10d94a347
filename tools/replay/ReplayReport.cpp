// A replay is read whole before the game starts, so a fault anywhere in it is reported before
// a single frame is played.
#include "replay/ReplayReport.h"

#include <cstdint>
#include <iostream>

#include "files/InputFile.h"
#include "replay/BuildVersion.h"

namespace {

// An hour's recording is a few hundred kilobytes; this is a long way above any real game.
constexpr std::uint64_t LargestReplayBytes = 16u * 1024 * 1024;

std::string Versions(const Replay& replay) {
    const std::string recordedBy = replay.gameVersion.empty() ? "unknown" : replay.gameVersion;
    if (recordedBy == BuildVersion()) return {};
    return " (recorded by vorblex " + recordedBy + ", played by vorblex " + BuildVersion() + ")";
}

}  // namespace

std::optional<Replay> LoadReplay(const std::string& program, const std::string& path) {
    const InputFile file = ReadInputFile(path, LargestReplayBytes);
    if (file.outcome != InputFileOutcome::Read) {
        std::cerr << program << ": cannot read replay " << path << ": " << file.reason << "\n";
        return std::nullopt;
    }
    Replay replay;
    ReplayFileError error;
    if (!ParseReplay(file.bytes, replay, error)) {
        std::cerr << program << ": " << path << ":" << error.line << ": " << error.message << "\n";
        return std::nullopt;
    }
    return replay;
}

int ReportVerdict(const std::string& program, const std::string& path, const Replay& replay,
                  const ReplayVerdict& verdict) {
    switch (verdict.result) {
        case ReplayResult::Matches:
            return 0;
        case ReplayResult::CutShort:
            std::cerr << program << ": " << path
                      << ": the recording was cut short (it has no end line); played and "
                         "checked up to frame "
                      << verdict.frame << "\n";
            return 0;
        case ReplayResult::Diverged:
            break;
    }
    std::cerr << program << ": " << path << ": the game diverges from the recording at frame "
              << verdict.frame << ": " << verdict.detail << Versions(replay) << "\n";
    return ReplayDiverged;
}
