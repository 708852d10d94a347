// A replay in the compact form a link carries before DEFLATE: the same lines as numbers in
// variable-length bytes, each kind of line in a run of its own (frames as steps from the one
// before, which are small and alike), so that a minute of brisk play makes a link that chat
// programs keep whole. It expands back into a replay file's text, which is what is verified.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "replay-format/ReplayFile.h"

// The first two bytes of the compact form. A replay file's text never starts with a zero byte,
// so a link's bytes tell by themselves which of the two they hold.
constexpr std::string_view CompactReplayMark{"\0\1", 2};
// A challenge game's compact form starts with this mark instead, and its seed follows the mark
// as eight bytes; the rest is as above. Its draws are the seed's, so it rarely has any of its
// own, which is what makes a challenge game's link the shorter.
constexpr std::string_view CompactChallengeMark{"\0\2", 2};

// Whether bytes start with either mark.
bool IsCompactReplay(std::string_view bytes);

// The replay's header, challenge, key lines, draws, checks and end, in compact form. Comments other
// than the "# version" and "# recorded" lines are left out.
std::string CompactReplay(const Replay& replay);

// What went wrong with bytes that start with CompactReplayMark but do not hold a replay.
struct CompactReplayFault {
    std::string reason;
};

// The replay file's text for compact bytes: the header lines (with the challenge line of a
// challenge game), one random line with every draw,
// then the key and check lines in the order of their frames, and the end line. Nothing, with
// the reason in fault, when the bytes are not the compact form of a replay or the text would
// be longer than maxTextBytes.
std::optional<std::string> ExpandCompactReplay(std::string_view bytes, std::size_t maxTextBytes,
                                               CompactReplayFault& fault);
