// Reads single top-level fields out of the JSON trace lines of a run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The raw text of the value of key ("3", "true", "\"title\"", "[true,false]"); empty when the
// line has no such key. The first occurrence counts, so only top-level keys that are not also
// used inside nested objects can be read this way.
std::string TraceValue(std::string_view line, std::string_view key);
long long TraceInt(std::string_view line, std::string_view key);
bool TraceFlag(std::string_view line, std::string_view key);
// A string value without its quotes.
std::string TraceText(std::string_view line, std::string_view key);

// The frames (indices into trace) in which the value of key differs from the frame before;
// the first frame is compared with initialValue.
std::vector<int> FramesWhereChanged(const std::vector<std::string>& trace, std::string_view key,
                                    std::string_view initialValue);
