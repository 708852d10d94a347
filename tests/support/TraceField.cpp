// Field extraction from trace lines for tests.
#include "support/TraceField.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Where the value that starts at begin ends, across nested brackets and strings.
std::size_t ValueEnd(std::string_view line, std::size_t begin) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = begin; i < line.size(); ++i) {
        const char c = line[i];
        // Inside a string, commas and brackets are plain text, so the value "a,b" isn't cut at its
        // comma.
        if (inString) {
            inString = c != '"';
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            // A closing bracket at depth 0 belongs to the object around the value, which is how
            // the last field of a line ends.
            if (depth == 0) return i;
            --depth;
        } else if (c == ',' && depth == 0) {
            return i;
        }
    }
    return line.size();
}

}  // namespace

std::string TraceValue(std::string_view line, std::string_view key) {
    // The opening quote keeps the key "row" from matching inside "arrow". The colon must follow
    // the closing quote directly, with no space.
    const std::string quotedKey = "\"" + std::string(key) + "\":";
    const std::size_t at = line.find(quotedKey);
    if (at == std::string_view::npos) return {};
    const std::size_t begin = at + quotedKey.size();
    return std::string(line.substr(begin, ValueEnd(line, begin) - begin));
}

long long TraceInt(std::string_view line, std::string_view key) {
    const std::string value = TraceValue(line, key);
    // EXPECT doesn't stop the test: a missing field is reported and then read as 0.
    EXPECT_FALSE(value.empty()) << "no field " << key << " in " << line;
    return std::strtoll(value.c_str(), nullptr, 10);
}

bool TraceFlag(std::string_view line, std::string_view key) {
    const std::string value = TraceValue(line, key);
    EXPECT_TRUE(value == "true" || value == "false") << "no flag " << key << " in " << line;
    return value == "true";
}

std::string TraceText(std::string_view line, std::string_view key) {
    const std::string value = TraceValue(line, key);
    // The length test covers a missing field and also keeps size() - 2 below from wrapping around.
    // After a failure the raw value is returned.
    if (value.size() < 2 || value.front() != '"') {
        ADD_FAILURE() << "no text field " << key << " in " << line;
        return value;
    }
    return value.substr(1, value.size() - 2);
}

// Compares raw value text, so initialValue for a string field needs its quotes. With initialValue
// "0", the values 0, 0, 1, 1, 0 give frames 2 and 4. A missing key reads as empty text, so a field
// that appears or vanishes counts as a change too.
std::vector<int> FramesWhereChanged(const std::vector<std::string>& trace, std::string_view key,
                                    std::string_view initialValue) {
    std::vector<int> frames;
    std::string previous(initialValue);
    for (std::size_t frame = 0; frame < trace.size(); ++frame) {
        std::string value = TraceValue(trace[frame], key);
        if (value != previous) frames.push_back(static_cast<int>(frame));
        previous = std::move(value);
    }
    return frames;
}
