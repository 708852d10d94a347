// A replay shortened for a link: the same game with fewer check lines, still a valid replay
// file that verifies the whole game (its end line's digest covers every frame).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Checks are kept at most this many frames apart, so a divergence is still named within a
// second of play.
constexpr int LinkCheckSpacingFrames = 60;

// The replay's lines with only the check lines needed to keep consecutive checks at most
// LinkCheckSpacingFrames apart (the first and the last check always stay). Every other line is
// kept as it is. The text must be a replay ParseReplay accepts.
std::string ThinChecksForLink(std::string_view replayText);

// What a link carries for a replay before DEFLATE: the replay with its checks thinned, in the
// compact form (see CompactReplay.h). The text must be a replay ParseReplay accepts.
std::string LinkReplayBytes(std::string_view replayText);

// The replay file's text a link's bytes hold: the compact form expanded, or the text itself as
// links carried it before there was a compact form. Nothing, with the reason in fault, for
// compact bytes that are damaged or expand past maxTextBytes.
std::optional<std::string> ReplayTextFromLink(std::string bytes, std::size_t maxTextBytes,
                                              std::string& fault);
