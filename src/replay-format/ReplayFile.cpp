// The replay-file parser. Lines come in the order the recorder writes them, frame by frame,
// so a frame out of order is a fault of the file, never something to sort. Words are read one
// at a time and keys kept compactly, so a replay costs about what a key script does.
#include "replay-format/ReplayFile.h"

#include <algorithm>

#include "replay-format/DigestText.h"
#include "replay-format/KeyNames.h"
#include "replay-format/LineKeys.h"
#include "replay-format/LineWords.h"
#include "replay-format/ShownText.h"

namespace {

// Turns replay text into a Replay, stopping at the first faulty line. ParseReplay cuts the text
// into lines and gives the first to VersionLine and the rest to Line, which picks a handler by the
// line's first word. Handlers write straight into the caller's Replay and return an empty message
// when the line is good. The last key frame and last check frame carry over between lines, and
// order and spacing are judged against them. An unterminated last line can count as a cut-off
// write instead of a fault.
constexpr std::string_view VersionLinePrefix = "vorblex replay ";
constexpr long long LargestFrame = 2147483647;
constexpr long long LargestDraw = 2147483647;

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Gives nothing for a word ParseDecimal refuses, so a bad word cannot be mistaken for the value 0.
std::optional<long long> Number(std::string_view word, long long limit) {
    long long value = 0;
    if (!ParseDecimal(word, limit, value)) return std::nullopt;
    return value;
}

class ReplayParser {
public:
    explicit ReplayParser(Replay& into) : replay(into) {}

    // An empty message when the line is good.
    std::string VersionLine(std::string_view line) const {
        line = Trimmed(line);
        const std::string expected = std::string(VersionLinePrefix) + "1";
        // A shorter line gives a shorter substr and fails here, so the substr below starts inside
        // the line and cannot throw.
        if (line.substr(0, VersionLinePrefix.size()) != VersionLinePrefix) {
            return "not a vorblex replay: the first line must be \"" + expected + "\"";
        }
        // With ReplayFormatVersion at 1, "2" gets the newer-format message, while "0" or "1000000"
        // is called an unknown format.
        const std::optional<long long> version =
            Number(line.substr(VersionLinePrefix.size()), 999999);
        if (!version || *version == 0) return "unknown replay format " + Quoted(line);
        if (*version > ReplayFormatVersion) {
            return "a replay of format " + std::to_string(*version) + ", newer than format " +
                   std::to_string(ReplayFormatVersion) +
                   " that this program plays; a newer vorblex-replay plays it";
        }
        return {};
    }

    std::string Line(std::string_view line) {
        // Only a '#' in the first column, before any data line, is a header. Elsewhere it starts a
        // comment, which is dropped below.
        if (!dataSeen && line.substr(0, 1) == "#") {
            Header(Trimmed(line.substr(1)));
            return {};
        }
        line = line.substr(0, line.find('#'));
        std::string_view first;
        if (!TakeWord(line, first)) return {};
        if (replay.end) return "nothing may follow the end line, found " + Quoted(first);
        // Must come before dataSeen is set: Challenge refuses its line once dataSeen is true.
        if (first == "challenge") return Challenge(line);
        dataSeen = true;
        if (first == "random") return Draws(line);
        if (first == "check" || first == "end") return Check(first, line);
        if (first[0] >= '0' && first[0] <= '9') return Keys(first, line);
        return "unknown line starting with " + Quoted(first);
    }

private:
    // Unknown names are ignored and a repeated one replaces the earlier value. Without a space,
    // the whole text is the name and the value is empty.
    void Header(std::string_view text) {
        const std::size_t space = text.find(' ');
        const std::string_view name = text.substr(0, space);
        const std::string_view value =
            space == std::string_view::npos ? std::string_view{} : Trimmed(text.substr(space));
        if (name == "version") replay.gameVersion = value;
        if (name == "recorded") replay.recordedAt = value;
    }

    // Before any play: which pieces the game gets is settled before its first frame.
    std::string Challenge(std::string_view rest) {
        if (dataSeen)
            return "the challenge line belongs before the game's first key, random or check line";
        if (replay.challenge) return "a second challenge line";
        std::string_view seedWord, extra;
        if (!TakeWord(rest, seedWord) || TakeWord(rest, extra)) return "challenge needs one seed";
        const std::optional<std::uint64_t> seed = ParseDigest(seedWord);
        if (!seed) {
            return "expected a challenge seed of 16 lowercase hexadecimal digits, found " +
                   Quoted(seedWord);
        }
        replay.challenge = seed;
        return {};
    }

    std::string Draws(std::string_view values) {
        std::string_view word;
        if (!TakeWord(values, word)) return "a random line without values";
        do {
            const std::optional<long long> value = Number(word, LargestDraw);
            if (!value) {
                return "not a chance draw 0.." + std::to_string(LargestDraw) + ": " + Quoted(word);
            }
            // Stored word by word, so "random 4 9 x" fails with 4 and 9 already in draws.
            // LargestDraw fits in 32 bits, so the cast loses nothing.
            replay.draws.push_back(static_cast<std::uint32_t>(*value));
        } while (TakeWord(values, word));
        return {};
    }

    std::string Check(std::string_view kind, std::string_view rest) {
        const std::string name(kind);
        std::string_view frameWord, digestWord, extra;
        if (!TakeWord(rest, frameWord) || !TakeWord(rest, digestWord) || TakeWord(rest, extra)) {
            return name + " needs a frame and a digest";
        }
        const std::optional<long long> frame = Number(frameWord, LargestFrame);
        if (!frame) return "expected a frame number, found " + Quoted(frameWord);
        const std::optional<std::uint64_t> digest = ParseDigest(digestWord);
        if (!digest)
            return "expected a digest of 16 hexadecimal digits, found " + Quoted(digestWord);
        // A check may share its frame with the key line before it, but not with an earlier check.
        // Keys is stricter: after "check 30" a key line at 30 is refused, so within one frame the
        // keys come first.
        if (*frame <= lastCheckFrame || *frame < lastKeyFrame) return OutOfOrder(*frame);
        if (std::string gap = TooFarFromCheck(name + " at frame", *frame); !gap.empty()) return gap;
        const ReplayCheck check{static_cast<int>(*frame), *digest};
        // lastCheckFrame needs no update for the end line, since Line refuses any word after it.
        if (name == "end") {
            replay.end = check;
        } else {
            replay.checks.push_back(check);
            lastCheckFrame = *frame;
        }
        return {};
    }

    std::string Keys(std::string_view frameWord, std::string_view names) {
        const std::optional<long long> frame = Number(frameWord, LargestFrame);
        if (!frame) return "expected a frame number, found " + Quoted(frameWord);
        if (*frame <= lastKeyFrame || *frame <= lastCheckFrame) return OutOfOrder(*frame);
        if (std::string gap = TooFarFromCheck("a key line at frame", *frame); !gap.empty())
            return gap;
        lineKeys.Clear();
        std::string_view word;
        // A frame number without names is accepted; KeyLine writes exactly that when no key is
        // down.
        while (TakeWord(names, word)) {
            const int code = KeyCodeFromName(word);
            if (code < 0) return "unknown key " + Quoted(word);
            lineKeys.Add(code);
        }
        // Reached only once every name is known, so a line with an unknown key adds nothing to the
        // timeline.
        replay.keyChanges.Add(static_cast<int>(*frame), lineKeys.Codes());
        lastKeyFrame = *frame;
        return {};
    }

    std::string OutOfOrder(long long frame) const {
        return "frame " + std::to_string(frame) + " is out of order: an earlier line is at frame " +
               std::to_string(std::max(lastKeyFrame, lastCheckFrame));
    }

    // The game's start counts as a check at frame 0.
    std::string TooFarFromCheck(const std::string& what, long long frame) const {
        // Before the first check lastCheckFrame is -1, which would allow one frame too few. After
        // a check at frame 30, frame 90 passes (60 frames) and frame 91 is refused.
        const long long checked = std::max(lastCheckFrame, 0LL);
        if (frame - checked <= LongestFramesBetweenChecks) return {};
        return what + " " + std::to_string(frame) + " comes " + std::to_string(frame - checked) +
               " frames after the last check (frame " + std::to_string(checked) +
               "): a replay checks at least every " + std::to_string(LongestFramesBetweenChecks) +
               " frames";
    }

    Replay& replay;
    LineKeys lineKeys;
    bool dataSeen = false;
    // Both start below frame 0, so the first key line or check may be at frame 0.
    long long lastKeyFrame = -1;
    long long lastCheckFrame = -1;
};

// A line the recorder did not finish writing: the last one, with no newline after it. Only
// an end line can stand there complete, since the recorder writes the end line last.
bool IsCutLine(std::string_view line) {
    line = line.substr(0, line.find('#'));
    std::string_view first;
    return TakeWord(line, first) && first != "end";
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
        // Tested before parsing, because a cut line can still look good: "random 12" may be the
        // start of "random 123", and its wrong value would be stored.
        if (mayBeCut && IsCutLine(line)) {
            replay.endsMidLine = true;
            break;
        }
        std::string message = lineNumber == 1 ? parser.VersionLine(line) : parser.Line(line);
        // Only an end line can get here with a message, since IsCutLine caught the other words.
        // Whatever the message says, the line counts as cut and replay.end stays empty.
        if (!message.empty() && mayBeCut) {
            replay.endsMidLine = true;
            break;
        }
        if (!message.empty()) {
            error = {lineNumber, std::move(message)};
            return false;
        }
    }
    // Also reached without an end line, so callers must look at replay.end to know whether the
    // recording is complete.
    return true;
}
