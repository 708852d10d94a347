// libFuzzer target for the random-values parser, which reads files from outside the game.
// Every input must either give values that read back the same when written out again, or be
// refused with a message and without a single value handed out.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "replay-format/RandomValues.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::uint64_t> values;
    std::string error;
    if (!ParseRandomValues(text, values, error)) {
        if (!values.empty() || error.empty() || error.size() > 100) std::abort();
        return 0;
    }
    if (values.empty()) std::abort();
    std::string written;
    for (std::uint64_t value : values) written += std::to_string(value) + "\n";
    std::vector<std::uint64_t> again;
    if (!ParseRandomValues(written, again, error) || again != values) std::abort();
    return 0;
}
