// A replay shortened for a link: the same game with fewer check lines, still a valid replay
// file that verifies the whole game (its end line's digest covers every frame).
#pragma once

#include <string>
#include <string_view>

// Checks are kept at most this many frames apart, so a divergence is still named within a
// second of play.
constexpr int LinkCheckSpacingFrames = 60;

// The replay's lines with only the check lines needed to keep consecutive checks at most
// LinkCheckSpacingFrames apart (the first and the last check always stay). Every other line is
// kept as it is. The text must be a replay ParseReplay accepts.
std::string ThinChecksForLink(std::string_view replayText);
