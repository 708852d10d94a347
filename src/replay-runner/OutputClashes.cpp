// Only an input that is a regular file is compared: anything else is refused when it is read,
// with its own message.
#include "replay-runner/OutputClashes.h"

#include <vector>

#include "files/SameFile.h"

namespace {

// Finds the first pair of command-line files that must not be one file and describes it in a
// message. Inputs and Outputs pair each path with the option text that named it, and
// FindOutputClash compares inputs with outputs first, then outputs with each other.
struct NamedFile {
    std::string option;  // as the command line gave it, "--shot 5:a.png" with its frame
    std::string path;
};

std::vector<NamedFile> Inputs(const ReplayOptions& options) {
    std::vector<NamedFile> inputs;
    if (options.keysFile) inputs.push_back({"--keys " + *options.keysFile, *options.keysFile});
    if (options.randomFile) {
        inputs.push_back({"--random " + *options.randomFile, *options.randomFile});
    }
    if (options.replayFile) {
        inputs.push_back({"--replay " + *options.replayFile, *options.replayFile});
    }
    return inputs;
}

std::vector<NamedFile> Outputs(const ReplayOptions& options) {
    std::vector<NamedFile> outputs;
    if (options.traceFile) outputs.push_back({"--trace " + *options.traceFile, *options.traceFile});
    // Each shot keeps its own entry even when paths repeat, so the comparison of outputs can find
    // the repeat.
    for (const auto& [frame, path] : options.shots) {
        outputs.push_back({"--shot " + std::to_string(frame) + ":" + path, path});
    }
    return outputs;
}

}  // namespace

std::optional<std::string> FindOutputClash(const ReplayOptions& options) {
    const std::vector<NamedFile> outputs = Outputs(options);
    for (const NamedFile& input : Inputs(options)) {
        if (!IsRegularFile(input.path)) continue;
        for (const NamedFile& output : outputs) {
            if (!IsSameFile(input.path, output.path)) continue;
            return output.option + " is the same file as " + input.option +
                   ": an output never replaces an input";
        }
    }
    // Starting j after i compares each pair once and never an output with itself. "--shot 5:a.png"
    // and "--shot 9:a.png" clash here, since the later picture would replace the earlier.
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        for (std::size_t j = i + 1; j < outputs.size(); ++j) {
            if (!IsSameFile(outputs[i].path, outputs[j].path)) continue;
            return outputs[i].option + " and " + outputs[j].option +
                   " are the same file: one output would replace the other";
        }
    }
    return std::nullopt;
}
