// The key-script parser. Scripts come from outside, so every fault is reported with its line.
#include "replay-format/KeyScript.h"

#include <algorithm>

#include "replay-format/KeyNames.h"
#include "replay-format/LineKeys.h"
#include "replay-format/LineWords.h"
#include "replay-format/ShownText.h"

bool ParseKeyScript(std::string_view text, KeyTimeline& changes, KeyScriptError& error) {
    changes = KeyTimeline{};
    changes.Reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    LineKeys keys;
    int lineNumber = 0;
    long long previousFrame = -1;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
        line = line.substr(0, line.find('#'));
        std::string_view word;
        if (!TakeWord(line, word)) continue;
        long long frame = 0;
        if (!ParseDecimal(word, 2147483647, frame)) {
            error = {lineNumber, "expected a frame number, found " + Quoted(word)};
            return false;
        }
        if (frame <= previousFrame) {
            error = {lineNumber, "frame " + std::to_string(frame) +
                                     " does not come after the previous line's frame " +
                                     std::to_string(previousFrame)};
            return false;
        }
        keys.Clear();
        while (TakeWord(line, word)) {
            const int code = KeyCodeFromName(word);
            if (code < 0) {
                error = {lineNumber, "unknown key " + Quoted(word)};
                return false;
            }
            keys.Add(code);
        }
        changes.Add(static_cast<int>(frame), keys.Codes());
        previousFrame = frame;
    }
    return true;
}
