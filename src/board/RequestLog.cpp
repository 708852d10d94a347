// Escaped as the replay tools escape file text: printable ASCII stays, every other byte is
// \xNN, and so is the backslash's own kind of ambiguity (a backslash is doubled).
#include "board/RequestLog.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

std::string Escaped(std::string_view text) {
    constexpr char Digits[] = "0123456789abcdef";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\\') {
            out += "\\\\";
        } else if (byte >= 0x21 && byte < 0x7f) {
            out += c;
        } else {
            // A space lands here too, so the spaces in a log line are only those between its
            // parts. Its byte 0x20 has the halves 2 and 0 and is written \x20.
            out += "\\x";
            out += Digits[byte >> 4];
            out += Digits[byte & 15];
        }
    }
    return out;
}

std::string UtcText(bool milliseconds) {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    // gmtime_r fills the caller's own struct, where gmtime would share one between threads.
    gmtime_r(&seconds, &utc);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    std::string result = text;
    if (milliseconds) {
        // The fraction comes from the same clock reading as the seconds, so the two cannot
        // disagree across a second's turn. Seven milliseconds are padded to ".007".
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
            1000;
        char fraction[8];
        std::snprintf(fraction, sizeof fraction, ".%03d", static_cast<int>(ms));
        result += fraction;
    }
    return result + "Z";
}

}  // namespace

std::string RequestLogLine(std::string_view time, std::string_view address, std::string_view method,
                           std::string_view path, int status, long long milliseconds) {
    // The time goes in as it is given, unescaped, so it should come from LogTimeNow and not from a
    // request.
    return std::string(time) + " " + Escaped(address) + " " + Escaped(method) + " " +
           Escaped(path) + " " + std::to_string(status) + " " + std::to_string(milliseconds) + "ms";
}

std::string LogTimeNow() { return UtcText(true); }
std::string DateNow() { return UtcText(false); }
