// A replay is read whole before the game starts, so a fault anywhere in it is reported before
// a single frame is played.
#include "replay-report/ReplayReport.h"

#include <cstdint>
#include <iostream>

#include "build-version/BuildVersion.h"
#include "files/InputFile.h"
#include "replay-format/ShownText.h"

namespace {

// Covers both ends of a playback: LoadReplay turns a file into a Replay or a message on stderr,
// and ReportVerdict turns the result of the playback into a message and an exit status.
// VerdictWords supplies the wording, with CheckedSoFar and Versions filling in parts of it.
// Versions stays empty when the recording comes from this same build, so a divergence names
// versions only when they differ.
std::string Versions(const Replay& replay) {
    const std::string recordedBy = replay.gameVersion.empty() ? "unknown" : replay.gameVersion;
    if (recordedBy == BuildVersion()) return {};
    return " (recorded by vorblex " + Escaped(recordedBy) + ", played by vorblex " +
           BuildVersion() + ")";
}

// A negative frame means no check matched; frame 0 is a real match.
std::string CheckedSoFar(int lastMatchedCheck) {
    if (lastMatchedCheck < 0) return "nothing was checked";
    return "checked up to frame " + std::to_string(lastMatchedCheck) + ", the rest was not checked";
}

}  // namespace

std::optional<Replay> LoadReplay(const std::string& program, const std::string& path,
                                 std::string* text) {
    InputFile file = ReadInputFile(path, LargestReplayBytes);
    if (file.outcome != InputFileOutcome::Read) {
        std::cerr << program << ": cannot read replay " << Escaped(path) << ": " << file.reason
                  << "\n";
        return std::nullopt;
    }
    Replay replay;
    ReplayFileError error;
    if (!ParseReplay(file.bytes, replay, error)) {
        std::cerr << program << ": " << Escaped(path) << ":" << error.line << ": " << error.message
                  << "\n";
        return std::nullopt;
    }
    // Moved only after parsing, which reads the text through a view of these bytes. When loading
    // fails, *text is left as it was.
    if (text != nullptr) *text = std::move(file.bytes);
    return replay;
}

// What verdict.frame means depends on the result: the last frame played when cut short, the last
// matched check when stopped early (negative for none), and the point of divergence otherwise.
std::string VerdictWords(const Replay& replay, const ReplayVerdict& verdict) {
    switch (verdict.result) {
        case ReplayResult::Matches:
            return {};
        case ReplayResult::CutShort:
            return "the recording was cut short (it has no end line); played and checked up to "
                   "frame " +
                   std::to_string(verdict.frame);
        case ReplayResult::NothingChecked:
            return "the recording holds no check and no end line: nothing was verified";
        case ReplayResult::StoppedEarly:
            return "stopped at frame " + std::to_string(verdict.stoppedAt) +
                   ", before the recording's end at frame " + std::to_string(FramesToPlay(replay)) +
                   "; " + CheckedSoFar(verdict.frame);
        case ReplayResult::Diverged:
            break;
    }
    return "the game diverges from the recording at frame " + std::to_string(verdict.frame) + ": " +
           verdict.detail + Versions(replay);
}

int ReportVerdict(const std::string& program, const std::string& path, const Replay& replay,
                  const ReplayVerdict& verdict) {
    if (verdict.result == ReplayResult::Matches) return 0;
    std::cerr << program << ": " << Escaped(path) << ": " << VerdictWords(replay, verdict) << "\n";
    // Only a divergence gives a nonzero status. A recording cut short, stopped early or without
    // checks prints its message and still returns 0.
    return verdict.result == ReplayResult::Diverged ? ReplayDiverged : 0;
}
