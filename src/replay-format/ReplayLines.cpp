// Writing replay lines in the form ParseReplay reads.
#include "replay-format/ReplayLines.h"

#include <chrono>
#include <cstdio>

#include "platform/Kit.h"
#include "replay-format/DigestText.h"
#include "replay-format/KeyScript.h"
#include "replay-format/ReplayFile.h"

// Builds the text of single replay lines from values the caller supplies. The functions share no
// state and check nothing, so the caller must write the lines in an order ParseReplay accepts: the
// header first, a challenge before any key, random or check line, a frame's key line before its
// check, and the end line last.
std::string ReplayHeaderLines(std::string_view gameVersion, std::string_view recordedAt) {
    std::string text = "vorblex replay " + std::to_string(ReplayFormatVersion) + "\n";
    text += "# version " + std::string(gameVersion) + "\n";
    text += "# recorded " + std::string(recordedAt) + "\n";
    return text;
}

std::string ChallengeLine(std::uint64_t seed) { return "challenge " + DigestText(seed) + "\n"; }

// Reads KeyCount entries, so keys must hold at least that many. Names follow in scan code order.
std::string KeyLine(int frame, const std::uint8_t* keys) {
    std::string line = std::to_string(frame);
    for (int code = 0; code < KeyCount; ++code) {
        if (keys[code] == 1) line += " " + KeyNameOf(code);
    }
    return line + "\n";
}

// An empty list gives a bare "random", which ParseReplay refuses, so call this only with at least
// one value.
std::string DrawsLine(const std::vector<int>& draws) {
    std::string line = "random";
    for (const int value : draws) line += " " + std::to_string(value);
    return line + "\n";
}

std::string CheckLine(int frame, std::uint64_t digest) {
    return "check " + std::to_string(frame) + " " + DigestText(digest) + "\n";
}

std::string EndLine(int frame, std::uint64_t digest) {
    return "end " + std::to_string(frame) + " " + DigestText(digest) + "\n";
}

// Counted from the system clock without the C library's time formatting, which the page would
// otherwise carry in its script.
std::string UtcTimestampNow() {
    using namespace std::chrono;
    const auto now = floor<seconds>(system_clock::now());
    const auto midnight = floor<days>(now);
    const year_month_day date{midnight};
    // Lies in 0..86399 and is split by division below: 31583 gives 8 hours, 526 % 60 = 46 minutes
    // and 23 seconds.
    const int secondsToday = static_cast<int>((now - midnight).count());
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), secondsToday / 3600, secondsToday / 60 % 60,
                  secondsToday % 60);
    return text;
}
