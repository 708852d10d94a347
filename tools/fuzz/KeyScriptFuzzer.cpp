// libFuzzer target for the key-script parser, which reads files from outside the game.
// Every input must either parse into frames in increasing order or be refused with the
// number of a line that exists in it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "replay-format/KeyScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    KeyTimeline changes;
    KeyScriptError error;
    if (ParseKeyScript(text, changes, error)) {
        for (std::size_t i = 1; i < changes.Size(); ++i) {
            if (changes.FrameAt(i) <= changes.FrameAt(i - 1)) std::abort();
        }
        return 0;
    }
    const long long lines = 1 + static_cast<long long>(std::count(text.begin(), text.end(), '\n'));
    if (error.line < 1 || error.line > lines || error.message.empty()) std::abort();
    return 0;
}
