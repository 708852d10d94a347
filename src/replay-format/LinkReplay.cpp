// The digests are what a link cannot compress (eight random bytes each), so they are what a
// link leaves out; key and draw lines all stay, and the compact form makes them a few bytes.
#include "replay-format/LinkReplay.h"

#include <charconv>
#include <cstddef>
#include <vector>

#include "replay-format/CompactReplay.h"
#include "replay-format/ReplayFile.h"

namespace {

struct TextLine {
    std::string_view text;  // with its line ending
    int checkFrame = -1;    // for a check line
};

int CheckFrameOf(std::string_view line) {
    constexpr std::string_view CheckWord = "check ";
    if (!line.starts_with(CheckWord)) return -1;
    line.remove_prefix(CheckWord.size());
    int frame = -1;
    std::from_chars(line.data(), line.data() + line.size(), frame);
    return frame;
}

std::vector<TextLine> SplitLines(std::string_view text) {
    std::vector<TextLine> lines;
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        const std::size_t length = newline == std::string_view::npos ? text.size() : newline + 1;
        const std::string_view line = text.substr(0, length);
        lines.push_back({line, CheckFrameOf(line)});
        text.remove_prefix(length);
    }
    return lines;
}

// A check stays when dropping it would leave the next one too far from the last kept one.
std::vector<bool> ChecksToKeep(const std::vector<TextLine>& lines) {
    std::vector<std::size_t> checks;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].checkFrame >= 0) checks.push_back(i);
    }
    std::vector<bool> keep(lines.size(), true);
    int lastKept = -1;
    for (std::size_t c = 0; c < checks.size(); ++c) {
        const int frame = lines[checks[c]].checkFrame;
        const bool firstOrLast = c == 0 || c + 1 == checks.size();
        const bool nextTooFar =
            !firstOrLast && lines[checks[c + 1]].checkFrame - lastKept > LinkCheckSpacingFrames;
        keep[checks[c]] = firstOrLast || nextTooFar;
        if (keep[checks[c]]) lastKept = frame;
    }
    return keep;
}

}  // namespace

std::string ThinChecksForLink(std::string_view replayText) {
    const std::vector<TextLine> lines = SplitLines(replayText);
    const std::vector<bool> keep = ChecksToKeep(lines);
    std::string thinned;
    thinned.reserve(replayText.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (keep[i]) thinned += lines[i].text;
    }
    return thinned;
}

std::string LinkReplayBytes(std::string_view replayText) {
    const std::string thinned = ThinChecksForLink(replayText);
    Replay replay;
    ReplayFileError error;
    if (!ParseReplay(thinned, replay, error)) return thinned;
    return CompactReplay(replay);
}

std::optional<std::string> ReplayTextFromLink(std::string bytes, std::size_t maxTextBytes,
                                              std::string& fault) {
    if (!IsCompactReplay(bytes)) return bytes;
    CompactReplayFault compactFault;
    std::optional<std::string> text = ExpandCompactReplay(bytes, maxTextBytes, compactFault);
    if (!text) fault = compactFault.reason;
    return text;
}
