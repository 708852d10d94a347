// Numbers are unsigned LEB128 (seven bits a byte, low bits first, the top bit set on every byte
// but the last), digests and a challenge's seed eight bytes, most significant first. In order
// after the mark (and a challenge game's seed):
//   the "# version" text and the "# recorded" text, each as its length and its bytes;
//   the number of key lines, each one's frame as its step from the one before less one (the
//   first as its frame), then each one's keys as their number and their scan codes;
//   the number of draws, and each draw;
//   the number of checks, each one's frame as a step as the key lines' are, then their digests;
//   a byte, 1 when an end line follows: its frame as a step from the last check, and its digest.
// Every line's frame runs in a list of its own, so that DEFLATE finds the steps alike.
#include "replay-format/CompactReplay.h"

#include <array>
#include <cstdint>

#include "replay-format/ReplayLines.h"

namespace {

constexpr std::uint64_t LargestFrame = 2147483647;
constexpr std::uint64_t LargestDraw = 2147483647;
constexpr int DigestBytes = 8;
// The fewest bytes a key line, a draw and a check take, so that a count can be held against
// the bytes left before anything is made for it.
constexpr std::size_t SmallestKeyLine = 2;
constexpr std::size_t SmallestCheck = 1 + DigestBytes;

void PutNumber(std::string& out, std::uint64_t value) {
    while (value >= 0x80) {
        out += static_cast<char>((value & 0x7F) | 0x80);
        value >>= 7;
    }
    out += static_cast<char>(value);
}

void PutText(std::string& out, std::string_view text) {
    PutNumber(out, text.size());
    out += text;
}

void PutDigest(std::string& out, std::uint64_t digest) {
    for (int shift = (DigestBytes - 1) * 8; shift >= 0; shift -= 8) {
        out += static_cast<char>((digest >> shift) & 0xFF);
    }
}

void PutKeyLines(std::string& out, const KeyTimeline& keys) {
    PutNumber(out, keys.Size());
    long long previous = -1;
    for (std::size_t i = 0; i < keys.Size(); ++i) {
        PutNumber(out, static_cast<std::uint64_t>(keys.FrameAt(i) - previous - 1));
        previous = keys.FrameAt(i);
    }
    for (std::size_t i = 0; i < keys.Size(); ++i) {
        const KeyboardState down = keys.KeysAt(i);
        std::string codes;
        for (std::size_t code = 0; code < down.size(); ++code) {
            if (down[code] != 0) codes += static_cast<char>(code);
        }
        PutText(out, codes);
    }
}

void PutChecks(std::string& out, const std::vector<ReplayCheck>& checks) {
    PutNumber(out, checks.size());
    long long previous = -1;
    for (const ReplayCheck& check : checks) {
        PutNumber(out, static_cast<std::uint64_t>(check.frame - previous - 1));
        previous = check.frame;
    }
    for (const ReplayCheck& check : checks) PutDigest(out, check.digest);
}

}  // namespace

bool IsCompactReplay(std::string_view bytes) {
    return bytes.starts_with(CompactReplayMark) || bytes.starts_with(CompactChallengeMark);
}

std::string CompactReplay(const Replay& replay) {
    std::string out(replay.challenge ? CompactChallengeMark : CompactReplayMark);
    if (replay.challenge) PutDigest(out, *replay.challenge);
    PutText(out, replay.gameVersion);
    PutText(out, replay.recordedAt);
    PutKeyLines(out, replay.keyChanges);
    PutNumber(out, replay.draws.size());
    for (const std::uint32_t draw : replay.draws) PutNumber(out, draw);
    PutChecks(out, replay.checks);
    out += static_cast<char>(replay.end ? 1 : 0);
    if (replay.end) {
        const long long lastCheck = replay.checks.empty() ? -1 : replay.checks.back().frame;
        PutNumber(out, static_cast<std::uint64_t>(replay.end->frame - lastCheck - 1));
        PutDigest(out, replay.end->digest);
    }
    return out;
}

namespace {

// Reads the compact form front to back; the first fault is kept and every later read fails.
class CompactReader {
public:
    explicit CompactReader(std::string_view compact) : bytes(compact) {}

    bool Number(std::uint64_t& value) {
        value = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            std::uint8_t byte = 0;
            if (!Byte(byte)) return false;
            value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
            if ((byte & 0x80) == 0) return true;
        }
        return Fail("a number runs on past 64 bits");
    }
    bool Byte(std::uint8_t& byte) {
        if (!fault.empty()) return false;
        if (at == bytes.size()) return Fail("it ends too soon");
        byte = static_cast<std::uint8_t>(bytes[at++]);
        return true;
    }
    bool Text(std::string_view& text) {
        std::uint64_t length = 0;
        if (!Number(length)) return false;
        if (length > Left()) return Fail("it ends too soon");
        text = bytes.substr(at, length);
        at += length;
        return true;
    }
    bool Digest(std::uint64_t& digest) {
        digest = 0;
        for (int i = 0; i < DigestBytes; ++i) {
            std::uint8_t byte = 0;
            if (!Byte(byte)) return false;
            digest = digest << 8 | byte;
        }
        return true;
    }
    // The next frame of a list whose frames rise: at least one after previous.
    bool NextFrame(long long previous, long long& frame) {
        std::uint64_t step = 0;
        if (!Number(step)) return false;
        if (step > LargestFrame ||
            previous + 1 + static_cast<long long>(step) > static_cast<long long>(LargestFrame)) {
            return Fail("a frame past " + std::to_string(LargestFrame));
        }
        frame = previous + 1 + static_cast<long long>(step);
        return true;
    }
    // A count of things that take at least `smallest` bytes each.
    bool Count(std::size_t smallest, std::uint64_t& count) {
        if (!Number(count)) return false;
        if (count > Left() / smallest) return Fail("it ends too soon");
        return true;
    }
    bool Fail(std::string reason) {
        if (fault.empty()) fault = std::move(reason);
        return false;
    }
    std::size_t Left() const { return bytes.size() - at; }
    const std::string& Fault() const { return fault; }

private:
    std::string_view bytes;
    std::size_t at = 0;
    std::string fault;
};

// The text being made, which refuses to grow past its bound.
class BoundedText {
public:
    explicit BoundedText(std::size_t maxBytes) : bound(maxBytes) {}
    void Add(std::string_view part) {
        if (over || text.size() + part.size() > bound) {
            over = true;
            return;
        }
        text += part;
    }
    bool Over() const { return over; }
    std::string Take() { return std::move(text); }

private:
    std::size_t bound;
    bool over = false;
    std::string text;
};

struct KeyLineRead {
    long long frame = 0;
    std::string_view codes;
};

struct CheckRead {
    long long frame = 0;
    std::uint64_t digest = 0;
};

bool ReadHeader(CompactReader& in, bool challenge, BoundedText& out) {
    std::uint64_t seed = 0;
    if (challenge && !in.Digest(seed)) return false;
    std::string_view version, recorded;
    if (!in.Text(version) || !in.Text(recorded)) return false;
    if (version.find('\n') != std::string_view::npos ||
        recorded.find('\n') != std::string_view::npos) {
        return in.Fail("a header holds a line break");
    }
    out.Add(ReplayHeaderLines(version, recorded));
    if (challenge) out.Add(ChallengeLine(seed));
    return true;
}

bool ReadKeyLines(CompactReader& in, std::vector<KeyLineRead>& lines) {
    std::uint64_t count = 0;
    if (!in.Count(SmallestKeyLine, count)) return false;
    lines.resize(count);
    long long previous = -1;
    for (KeyLineRead& line : lines) {
        if (!in.NextFrame(previous, line.frame)) return false;
        previous = line.frame;
    }
    for (KeyLineRead& line : lines) {
        if (!in.Text(line.codes)) return false;
    }
    return true;
}

bool ReadDraws(CompactReader& in, BoundedText& out) {
    std::uint64_t count = 0;
    if (!in.Count(1, count)) return false;
    if (count > 0) out.Add("random");
    for (std::uint64_t i = 0; i < count; ++i) {
        if (out.Over()) return false;
        std::uint64_t draw = 0;
        if (!in.Number(draw)) return false;
        if (draw > LargestDraw) return in.Fail("a draw past " + std::to_string(LargestDraw));
        out.Add(" " + std::to_string(draw));
    }
    if (count > 0) out.Add("\n");
    return true;
}

bool ReadChecks(CompactReader& in, std::vector<CheckRead>& checks) {
    std::uint64_t count = 0;
    if (!in.Count(SmallestCheck, count)) return false;
    checks.resize(count);
    long long previous = -1;
    for (CheckRead& check : checks) {
        if (!in.NextFrame(previous, check.frame)) return false;
        previous = check.frame;
    }
    for (CheckRead& check : checks) {
        if (!in.Digest(check.digest)) return false;
    }
    return true;
}

std::string KeyLineText(const KeyLineRead& line) {
    std::array<std::uint8_t, KeyCount> keys{};
    for (const char code : line.codes) keys[static_cast<std::uint8_t>(code)] = 1;
    return KeyLine(static_cast<int>(line.frame), keys.data());
}

// Key lines and checks by their frames, a frame's key line before its check: the one order the
// replay format allows for them.
void AddKeysAndChecks(const std::vector<KeyLineRead>& keys, const std::vector<CheckRead>& checks,
                      BoundedText& out) {
    std::size_t key = 0, check = 0;
    while ((key < keys.size() || check < checks.size()) && !out.Over()) {
        if (check == checks.size() ||
            (key < keys.size() && keys[key].frame <= checks[check].frame)) {
            out.Add(KeyLineText(keys[key++]));
        } else {
            out.Add(CheckLine(static_cast<int>(checks[check].frame), checks[check].digest));
            ++check;
        }
    }
}

bool ReadEnd(CompactReader& in, const std::vector<CheckRead>& checks, BoundedText& out) {
    std::uint8_t ended = 0;
    if (!in.Byte(ended)) return false;
    if (ended > 1) return in.Fail("an end marker of " + std::to_string(ended));
    if (ended == 0) return true;
    long long frame = 0;
    std::uint64_t digest = 0;
    if (!in.NextFrame(checks.empty() ? -1 : checks.back().frame, frame) || !in.Digest(digest)) {
        return false;
    }
    out.Add(EndLine(static_cast<int>(frame), digest));
    return true;
}

}  // namespace

std::optional<std::string> ExpandCompactReplay(std::string_view bytes, std::size_t maxTextBytes,
                                               CompactReplayFault& fault) {
    if (!IsCompactReplay(bytes)) {
        fault.reason = "it does not start as a compact replay";
        return std::nullopt;
    }
    const bool challenge = bytes.starts_with(CompactChallengeMark);
    CompactReader in(bytes.substr(CompactReplayMark.size()));
    BoundedText out(maxTextBytes);
    std::vector<KeyLineRead> keys;
    std::vector<CheckRead> checks;
    const bool read = ReadHeader(in, challenge, out) && ReadKeyLines(in, keys) &&
                      ReadDraws(in, out) && ReadChecks(in, checks);
    if (read) AddKeysAndChecks(keys, checks, out);
    if (read && ReadEnd(in, checks, out) && in.Left() != 0) in.Fail("bytes follow its end");
    if (out.Over()) {
        fault.reason = "it holds a replay of more than " + std::to_string(maxTextBytes) + " bytes";
        return std::nullopt;
    }
    if (!in.Fault().empty()) {
        fault.reason = in.Fault();
        return std::nullopt;
    }
    return out.Take();
}
