// Every option takes one value, given once; numbers are whole and within their range.
#include "board/BoardOptions.h"

#include <charconv>
#include <climits>
#include <set>

#include "challenge/DayText.h"

// Leaves out --verifier-process, which ParseCommand takes but which is the board's own and not the
// operator's.
const char* const BoardUsage =
    "usage: vorblex-board [--listen ADDR:PORT] [--data DIR | --database URL] [--page DIR]\n"
    "                     [--rate N] [--frames-a-minute N] [--max-frames N]\n"
    "                     [--verifiers N] [--queue N]\n"
    "                     [--connections N] [--connections-per-address N]\n"
    "                     [--request-seconds N] [--board-page DIR]\n"
    "                     [--behind-proxy] [--test-today YYYY-MM-DD]\n"
    "       vorblex-board list [--data DIR | --database URL]\n"
    "       vorblex-board remove ID [--data DIR | --database URL]\n"
    "       vorblex-board release NAME [--data DIR | --database URL]\n"
    "       vorblex-board check [--data DIR | --database URL]\n";

namespace {

// The whole text has to be the number: from_chars stops at the first character that doesn't fit,
// so "30x" fails on the end test, and empty text, a leading space or "+" fails at once. The value
// may already be written when the range test says no, so callers use it only on true.
bool Whole(const std::string& text, long long low, long long high, long long& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value >= low &&
           value <= high;
}

// Reads into a wider number first, so the option keeps its earlier value on failure: a port of
// 70000 is refused against 65535 and never cut down to fit an int.
bool WholeInt(const std::string& text, int low, int high, int& value) {
    long long wide = 0;
    if (!Whole(text, low, high, wide)) return false;
    value = static_cast<int>(wide);
    return true;
}

// "127.0.0.1:8080", "[::1]:8080", "0.0.0.0:0" (any free port).
bool ParseListen(const std::string& text, BoardOptions& options) {
    // The last colon parts host from port, since an IPv6 host has colons of its own: "[::1]:8080"
    // gives "[::1]" and "8080". A colon in first place would leave the host empty, and front() and
    // back() below need at least one character.
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    std::string host = text.substr(0, colon);
    if (host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    // Stored before the port is read, so a bad port leaves the new host in options.
    options.host = host;
    return WholeInt(text.substr(colon + 1), 0, 65535, options.port);
}

// Stores one option's value and says whether it was acceptable. The caller has already passed the
// name through TakesValue, so it reports false as a bad value, not as an unknown option.
bool ParseOption(const std::string& name, const std::string& value, BoardOptions& options) {
    if (name == "--listen") return ParseListen(value, options);
    // Assigns and tests in one step: the text is stored even when it is empty and so refused. The
    // next lines do the same through an optional, whose assignment gives back the optional, hence
    // the arrow.
    if (name == "--data") return !(options.dataFolder = value).empty();
    if (name == "--database") return !(options.databaseUrl = value)->empty();
    if (name == "--page") return !(options.gamePage = value)->empty();
    if (name == "--board-page") return !(options.boardPage = value)->empty();
    if (name == "--rate") return WholeInt(value, 0, 1'000'000, options.ratePerMinute);
    if (name == "--frames-a-minute") {
        // Goes straight to Whole because the upper bound is too large for an int.
        return Whole(value, 0, 1'000'000'000'000, options.framesPerMinute);
    }
    if (name == "--max-frames") return WholeInt(value, 1, INT_MAX, options.maxFrames);
    if (name == "--verifiers") return WholeInt(value, 1, 1024, options.verifiers);
    if (name == "--queue") return WholeInt(value, 0, 100'000, options.queue);
    if (name == "--connections") return WholeInt(value, 1, 10'000, options.connections);
    if (name == "--connections-per-address") {
        return WholeInt(value, 0, 10'000, options.connectionsPerAddress);
    }
    if (name == "--request-seconds") return WholeInt(value, 1, 3600, options.requestSeconds);
    // The day is kept as text; parsing it here only makes sure that it is a day.
    if (name == "--test-today") return ParseDayText(options.testToday.emplace(value)).has_value();
    return false;
}

// Has to name the same options as ParseOption: one missing here is reported as unknown, one
// missing there as a bad value. --behind-proxy is absent because it takes no value.
constexpr const char* ValuedOptions[] = {"--listen",
                                         "--data",
                                         "--database",
                                         "--page",
                                         "--board-page",
                                         "--rate",
                                         "--max-frames",
                                         "--verifiers",
                                         "--queue",
                                         "--connections",
                                         "--request-seconds",
                                         "--test-today",
                                         "--connections-per-address",
                                         "--frames-a-minute"};

bool TakesValue(const std::string& name) {
    for (const char* option : ValuedOptions) {
        if (name == option) return true;
    }
    return false;
}

// Reads the command, if there is one, and leaves in at the index of the first argument after it.
// When the first argument is no command, at stays 0 and the command stays Serve, so that argument
// is read as an option.
bool ParseCommand(const std::vector<std::string>& arguments, std::size_t& at, BoardOptions& options,
                  std::string& error) {
    if (arguments.empty()) return true;
    const std::string& first = arguments[0];
    if (first == "--help" || first == "-h") {
        options.command = BoardCommand::Help;
        at = 1;
    } else if (first == "list") {
        options.command = BoardCommand::List;
        at = 1;
    } else if (first == "check") {
        options.command = BoardCommand::Check;
        at = 1;
    } else if (first == "remove") {
        options.command = BoardCommand::Remove;
        long long id = 0;
        // "remove 12" sets the id to 12 and at to 2; an id of 0, a negative one or none at all is
        // refused.
        if (arguments.size() < 2 || !Whole(arguments[1], 1, LLONG_MAX, id)) {
            error = "remove needs the game's id, a whole number";
            return false;
        }
        options.removeId = id;
        at = 2;
    } else if (first == "release") {
        options.command = BoardCommand::Release;
        // Only an empty name is refused here; ReleaseName checks the rest of the name's rules.
        if (arguments.size() < 2 || arguments[1].empty()) {
            error = "release needs the name whose claim it replaces";
            return false;
        }
        options.releaseName = arguments[1];
        at = 2;
    } else if (first == "--verifier-process") {
        options.command = BoardCommand::VerifierProcess;
        // Exactly two arguments, so no option can follow. The count lands in maxFrames, the field
        // --max-frames fills when serving.
        if (arguments.size() != 2 || !WholeInt(arguments[1], 1, INT_MAX, options.maxFrames)) {
            error = "--verifier-process is the board's own: it takes the largest frame count";
            return false;
        }
        at = 2;
    }
    return true;
}

}  // namespace

// Takes the command first, then options up to the end of the arguments. Each false return sets
// error, but options may be partly filled by then, so the caller should drop it.
bool ParseBoardArguments(const std::vector<std::string>& arguments, BoardOptions& options,
                         std::string& error) {
    std::size_t at = 0;
    if (!ParseCommand(arguments, at, options, error)) return false;
    std::set<std::string> seen;
    for (; at < arguments.size(); ++at) {
        const std::string& name = arguments[at];
        // Comes before the name is looked up, so the repeat is caught for --behind-proxy as well.
        if (!seen.insert(name).second) {
            error = "option " + name + " given twice";
            return false;
        }
        if (name == "--behind-proxy") {
            options.behindProxy = true;
            continue;
        }
        if (!TakesValue(name)) {
            error = "unknown argument " + name;
            return false;
        }
        if (at + 1 >= arguments.size()) {
            error = "option " + name + " needs a value";
            return false;
        }
        // Steps on to the value, and the loop's own step then passes it. The name is a reference
        // to its element, so it still holds the option in the message, while arguments[at] is now
        // the value.
        if (!ParseOption(name, arguments[++at], options)) {
            error = "bad value for " + name + ": " + arguments[at];
            return false;
        }
    }
    // Asked of the names seen and not of options, because dataFolder has a default and can't tell
    // whether --data was given.
    if (seen.count("--data") != 0 && seen.count("--database") != 0) {
        error = "--data and --database exclude each other";
        return false;
    }
    return true;
}
