// The lines of a replay file as the recorder writes them, each with its newline.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

std::string ReplayHeaderLines(std::string_view gameVersion, std::string_view recordedAt);
// The header line of a challenge game: the seed its pieces are drawn with.
std::string ChallengeLine(std::uint64_t seed);
// This moment in UTC as a "# recorded" line writes it: 2026-12-16T08:46:23Z.
std::string UtcTimestampNow();
// The keys down from `frame` on: keys[k] is 1 while scan code k is down.
std::string KeyLine(int frame, const std::uint8_t* keys);
std::string DrawsLine(const std::vector<int>& draws);
std::string CheckLine(int frame, std::uint64_t digest);
std::string EndLine(int frame, std::uint64_t digest);
