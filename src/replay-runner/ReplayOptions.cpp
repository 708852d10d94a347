// Parsing of the replay tool's arguments.
#include "replay-runner/ReplayOptions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <map>
#include <string_view>

// Turns the argument list into a ReplayOptions in one left-to-right pass, then checks that the
// options fit together. A name listed in ValueOptions takes the next argument, which goes through
// IsRepeat before it is stored; the other options are handled on the spot. The map that IsRepeat
// fills also gives CheckLinkCombination its count of values. The first fault ends the parse with a
// message in error, and options may by then be partly filled.
const char* const ReplayUsage =
    "usage: vorblex-replay [--frames N] [--keys FILE] [--seed N] [--random FILE]\n"
    "                      [--shot F:PATH]... [--trace FILE] [--frame-cost MS]\n"
    "                      [--clock-start MS] [--sound-ms MS] [--fail-init] [--help]\n"
    "       vorblex-replay --replay FILE [--window] [--frames N] [--shot F:PATH]...\n"
    "                      [--trace FILE]\n"
    "       vorblex-replay --link FILE [--page URL]\n";

namespace {

// The whole text must be one number from low to high, both included. value is written only on
// success, so a refused text leaves it as it was. Number is deduced from low, high and value
// together, so their types must agree: hence 0ULL in the seed's call.
template <class Number>
bool ParseWhole(const std::string& text, Number low, Number high, Number& value) {
    if (text.empty() || text[0] == '+' || text[0] == ' ') return false;
    Number parsed{};
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // from_chars stops at the first character it cannot use: for "12x" end points at the x and the
    // text is refused. A number too big for the type sets fault instead. For an int, "-5" passes
    // here and is refused by the low bound.
    if (fault != std::errc{} || end != text.data() + text.size()) return false;
    if (parsed < low || parsed > high) return false;
    value = parsed;
    return true;
}

constexpr int IntMax = std::numeric_limits<int>::max();

bool ParseShot(const std::string& text, std::pair<int, std::string>& shot) {
    // Only the first colon splits, so "120:C:/out.png" is frame 120 and path "C:/out.png". An
    // empty path is refused here, an empty frame number by ParseWhole.
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos || colon + 1 == text.size()) return false;
    int frame = 0;
    if (!ParseWhole(text.substr(0, colon), 0, IntMax, frame)) return false;
    shot = {frame, text.substr(colon + 1)};
    return true;
}

// A name listed here needs its own branch in ParseReplayArguments, or its value would be accepted
// and dropped; a name not listed is refused before the branches are reached. The size must match
// the list, since a spare empty entry would match an empty argument.
constexpr std::array<std::string_view, 12> ValueOptions{
    "--frames",     "--keys",        "--seed",     "--random", "--shot", "--trace",
    "--frame-cost", "--clock-start", "--sound-ms", "--replay", "--link", "--page",
};

bool TakesValue(const std::string& name) {
    return std::find(ValueOptions.begin(), ValueOptions.end(), name) != ValueOptions.end();
}

// A later value silently winning over an earlier one hides a mistake in a script; only
// screenshots come in numbers, and two of them into one file would lose the first.
bool IsRepeat(const std::string& name, const std::string& value,
              std::map<std::string, std::string>& given, std::string& error) {
    // For --shot the path is part of the key: "5:a.png" and "9:a.png" both give "--shota.png" and
    // clash, while "9:b.png" is a new entry. emplace leaves an existing entry alone, so the
    // message can still quote the earlier value.
    std::string key = name;
    if (name == "--shot") key += value.substr(value.find(':') + 1);
    const auto [previous, first] = given.emplace(key, value);
    if (first) return false;
    error = name == "--shot"
                ? "two --shot options write one file: " + previous->second + " and " + value
                : name + " given twice: " + previous->second + " and " + value;
    return true;
}

// A replay file brings its own keys and chance, and a real window its own clock and sound.
bool CheckReplayCombination(const ReplayOptions& options, std::string& error) {
    if (!options.replayFile) {
        if (options.window) error = "--window plays a replay file: give it with --replay";
        return !options.window;
    }
    // The first three clash with a replay in either mode, the others only with --window. When
    // several clash, the first in this order is the one reported.
    const std::pair<bool, const char*> clashes[] = {
        {options.keysFile.has_value(), "--keys"},
        {options.randomFile.has_value(), "--random"},
        {options.seed != 0, "--seed"},
        {options.window && options.frameCostMs != 0, "--frame-cost"},
        {options.window && options.clockStartMs != 0, "--clock-start"},
        {options.window && options.soundMs.has_value(), "--sound-ms"},
        {options.window && options.failInit, "--fail-init"},
        {options.window && !options.shots.empty(), "--shot"},
        {options.window && options.traceFile.has_value(), "--trace"},
    };
    for (const auto& [given, name] : clashes) {
        if (!given) continue;
        error = std::string(name) + (options.window ? " cannot be used with --window"
                                                    : " cannot be used with --replay");
        return false;
    }
    return true;
}

// A link is made from the file alone: nothing is played.
bool CheckLinkCombination(const ReplayOptions& options, std::size_t valuesGiven,
                          std::string& error) {
    if (!options.linkFile) {
        if (options.pageUrl) error = "--page names the page of a link: give the file with --link";
        return !options.pageUrl;
    }
    // Counting values catches an option even when it repeats a default: --link with --frames 600
    // makes 2 values where 1 is expected. --window and --fail-init take no value and never enter
    // the count, so they are tested by themselves.
    const std::size_t linkValues = options.pageUrl ? 2 : 1;
    if (valuesGiven == linkValues && !options.window && !options.failInit) return true;
    error = "--link takes no other option than --page";
    return false;
}

}  // namespace

bool ParseReplayArguments(const std::vector<std::string>& arguments, ReplayOptions& options,
                          std::string& error) {
    std::map<std::string, std::string> given;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        // Later arguments are not looked at and the combination checks are skipped, but a fault in
        // an earlier argument has already ended the parse.
        if (name == "--help") {
            options.help = true;
            return true;
        }
        if (name == "--fail-init") {
            if (options.failInit) {
                error = "--fail-init given twice";
                return false;
            }
            options.failInit = true;
            continue;
        }
        if (name == "--window") {
            if (options.window) {
                error = "--window given twice";
                return false;
            }
            options.window = true;
            continue;
        }
        if (!TakesValue(name)) {
            error = (name.starts_with("-") ? "unknown option " : "unknown argument ") + name;
            return false;
        }
        if (i + 1 >= arguments.size()) {
            error = name + " needs a value";
            return false;
        }
        const std::string& value = arguments[++i];
        if (IsRepeat(name, value, given, error)) return false;
        bool good = true;
        if (name == "--frames") {
            good = ParseWhole(value, 0, IntMax, options.frames);
            options.framesGiven = true;
        } else if (name == "--keys") {
            options.keysFile = value;
        } else if (name == "--seed") {
            good = ParseWhole(value, 0ULL, std::numeric_limits<unsigned long long>::max(),
                              options.seed);
        } else if (name == "--random") {
            options.randomFile = value;
        } else if (name == "--shot") {
            std::pair<int, std::string> shot;
            good = ParseShot(value, shot);
            if (good) options.shots.push_back(shot);
        } else if (name == "--replay") {
            options.replayFile = value;
        } else if (name == "--link") {
            options.linkFile = value;
        } else if (name == "--page") {
            options.pageUrl = value;
        } else if (name == "--trace") {
            options.traceFile = value;
        } else if (name == "--frame-cost") {
            good = ParseWhole(value, 0, IntMax, options.frameCostMs);
        } else if (name == "--clock-start") {
            good = ParseWhole(value, 0, IntMax, options.clockStartMs);
        } else if (name == "--sound-ms") {
            int soundMs = 0;
            good = ParseWhole(value, 0, IntMax, soundMs);
            if (good) options.soundMs = soundMs;
        }
        if (!good) {
            error = "bad value for " + name + ": " + value;
            return false;
        }
    }
    // The link check comes first, so --link together with --replay is refused by its count.
    return CheckLinkCombination(options, given.size(), error) &&
           CheckReplayCombination(options, error);
}
