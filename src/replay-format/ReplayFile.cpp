// The replay-file parser. Lines come in the order the recorder writes them, frame by frame,
// so a frame out of order is a fault of the file, never something to sort.
#include "replay-format/ReplayFile.h"

#include <algorithm>
#include <charconv>

#include "replay-format/DigestText.h"
#include "replay-format/KeyScript.h"

namespace {

constexpr std::string_view VersionLinePrefix = "vorblex replay ";
constexpr long long LargestFrame = 2147483647;
constexpr long long LargestDraw = 2147483647;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        std::size_t end = i;
        while (end < line.size() && !IsBlank(line[end])) ++end;
        if (end > i) words.push_back(line.substr(i, end - i));
        i = end;
    }
    return words;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// A plain decimal number within 0..limit, nothing else.
std::optional<long long> Number(std::string_view word, long long limit) {
    if (word.empty() || word.size() > 18) return std::nullopt;
    for (char c : word) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    long long value = 0;
    std::from_chars(word.data(), word.data() + word.size(), value);
    if (value > limit) return std::nullopt;
    return value;
}

// A word from the file, shortened and made printable for a message.
std::string Shown(std::string_view word) {
    constexpr std::size_t Longest = 40;
    std::string shown = "\"";
    for (char c : word.substr(0, Longest)) shown += (c >= 0x20 && c < 0x7F) ? c : '?';
    return shown + (word.size() > Longest ? "...\"" : "\"");
}

class ReplayParser {
public:
    explicit ReplayParser(Replay& into) : replay(into) {}

    // An empty message when the line is good.
    std::string VersionLine(std::string_view line) const {
        line = Trimmed(line);
        const std::string expected = std::string(VersionLinePrefix) + "1";
        if (line.substr(0, VersionLinePrefix.size()) != VersionLinePrefix) {
            return "not a vorblex replay: the first line must be \"" + expected + "\"";
        }
        const std::optional<long long> version =
            Number(line.substr(VersionLinePrefix.size()), 999999);
        if (!version || *version == 0) return "unknown replay format " + Shown(line);
        if (*version > ReplayFormatVersion) {
            return "a replay of format " + std::to_string(*version) + ", newer than format " +
                   std::to_string(ReplayFormatVersion) +
                   " that this program plays; a newer vorblex-replay plays it";
        }
        return {};
    }

    std::string Line(std::string_view line) {
        if (!dataSeen && line.substr(0, 1) == "#") {
            Header(Trimmed(line.substr(1)));
            return {};
        }
        const std::vector<std::string_view> words = Words(line.substr(0, line.find('#')));
        if (words.empty()) return {};
        if (replay.end) return "nothing may follow the end line, found " + Shown(words[0]);
        dataSeen = true;
        if (words[0] == "random") return Draws(words);
        if (words[0] == "check" || words[0] == "end") return Check(words);
        if (words[0][0] >= '0' && words[0][0] <= '9') return Keys(words);
        return "unknown line starting with " + Shown(words[0]);
    }

private:
    void Header(std::string_view text) {
        const std::size_t space = text.find(' ');
        const std::string_view name = text.substr(0, space);
        const std::string_view value =
            space == std::string_view::npos ? std::string_view{} : Trimmed(text.substr(space));
        if (name == "version") replay.gameVersion = value;
        if (name == "recorded") replay.recordedAt = value;
    }

    std::string Draws(const std::vector<std::string_view>& words) {
        if (words.size() < 2) return "a random line without values";
        for (std::size_t i = 1; i < words.size(); ++i) {
            const std::optional<long long> value = Number(words[i], LargestDraw);
            if (!value)
                return "not a chance draw 0.." + std::to_string(LargestDraw) + ": " +
                       Shown(words[i]);
            replay.draws.push_back(static_cast<std::uint32_t>(*value));
        }
        return {};
    }

    std::string Check(const std::vector<std::string_view>& words) {
        const std::string kind(words[0]);
        if (words.size() != 3) return kind + " needs a frame and a digest";
        const std::optional<long long> frame = Number(words[1], LargestFrame);
        if (!frame) return "expected a frame number, found " + Shown(words[1]);
        const std::optional<std::uint64_t> digest = ParseDigest(words[2]);
        if (!digest) return "expected a digest of 16 hexadecimal digits, found " + Shown(words[2]);
        if (*frame <= lastCheckFrame || *frame < lastKeyFrame) return OutOfOrder(*frame);
        const ReplayCheck check{static_cast<int>(*frame), *digest};
        if (kind == "end") {
            replay.end = check;
        } else {
            replay.checks.push_back(check);
            lastCheckFrame = *frame;
        }
        return {};
    }

    std::string Keys(const std::vector<std::string_view>& words) {
        const std::optional<long long> frame = Number(words[0], LargestFrame);
        if (!frame) return "expected a frame number, found " + Shown(words[0]);
        if (*frame <= lastKeyFrame || *frame <= lastCheckFrame) return OutOfOrder(*frame);
        ReplayKeyChange change{static_cast<int>(*frame), {}};
        for (std::size_t i = 1; i < words.size(); ++i) {
            const int code = KeyCodeFromName(words[i]);
            if (code < 0) return "unknown key " + Shown(words[i]);
            change.keys[static_cast<std::size_t>(code)] = 1;
        }
        replay.keyChanges.push_back(change);
        lastKeyFrame = *frame;
        return {};
    }

    std::string OutOfOrder(long long frame) const {
        return "frame " + std::to_string(frame) + " is out of order: an earlier line is at frame " +
               std::to_string(std::max(lastKeyFrame, lastCheckFrame));
    }

    Replay& replay;
    bool dataSeen = false;
    long long lastKeyFrame = -1;
    long long lastCheckFrame = -1;
};

// A line the recorder did not finish writing: the last one, with no newline after it. Only
// an end line can stand there complete, since the recorder writes the end line last.
bool IsCutLine(std::string_view line) {
    const std::vector<std::string_view> words = Words(line.substr(0, line.find('#')));
    return !words.empty() && words[0] != "end";
}

}  // namespace

bool ParseReplay(std::string_view text, Replay& replay, ReplayFileError& error) {
    replay = Replay{};
    ReplayParser parser(replay);
    int lineNumber = 0;
    while (!text.empty() || lineNumber == 0) {
        ++lineNumber;
        const std::size_t newline = text.find('\n');
        const bool terminated = newline != std::string_view::npos;
        const std::string_view line = text.substr(0, newline);
        text = terminated ? text.substr(newline + 1) : std::string_view{};
        const bool mayBeCut = lineNumber > 1 && !terminated && !replay.end;
        if (mayBeCut && IsCutLine(line)) {
            replay.endsMidLine = true;
            break;
        }
        std::string message = lineNumber == 1 ? parser.VersionLine(line) : parser.Line(line);
        if (!message.empty() && mayBeCut) {
            replay.endsMidLine = true;
            break;
        }
        if (!message.empty()) {
            error = {lineNumber, std::move(message)};
            return false;
        }
    }
    return true;
}
