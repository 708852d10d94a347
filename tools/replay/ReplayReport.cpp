// A replay is read whole before the game starts, so a fault anywhere in it is reported before
// a single frame is played.
#include "replay/ReplayReport.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "replay/BuildVersion.h"

namespace {

// An hour's recording is a few hundred kilobytes; this is a long way above any real game.
constexpr std::uintmax_t LargestReplayBytes = 16u * 1024 * 1024;

std::optional<std::string> ReadReplayText(const std::string& path, std::string& reason) {
    std::error_code fault;
    const std::filesystem::file_status status = std::filesystem::status(path, fault);
    if (fault) {
        reason = fault.message();
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(status)) {
        reason = "not a regular file";
        return std::nullopt;
    }
    if (std::filesystem::file_size(path, fault) > LargestReplayBytes || fault) {
        reason = fault ? fault.message() : "larger than 16 MiB";
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    if (!file || content.str().size() > LargestReplayBytes) {
        reason = "could not be read whole";
        return std::nullopt;
    }
    return content.str();
}

std::string Versions(const Replay& replay) {
    const std::string recordedBy = replay.gameVersion.empty() ? "unknown" : replay.gameVersion;
    if (recordedBy == BuildVersion()) return {};
    return " (recorded by vorblex " + recordedBy + ", played by vorblex " + BuildVersion() + ")";
}

}  // namespace

std::optional<Replay> LoadReplay(const std::string& program, const std::string& path) {
    std::string reason;
    const std::optional<std::string> text = ReadReplayText(path, reason);
    if (!text) {
        std::cerr << program << ": cannot read replay " << path << ": " << reason << "\n";
        return std::nullopt;
    }
    Replay replay;
    ReplayFileError error;
    if (!ParseReplay(*text, replay, error)) {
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
