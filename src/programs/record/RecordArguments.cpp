// An option the recorder does not know is refused rather than taken for a file name: a typo
// must not start a game recording into a file called "--frames".
#include "programs/record/RecordArguments.h"

#include "replay-format/DigestText.h"
#include "replay-format/ShownText.h"

namespace {

RecordArguments Refuse(std::string error) {
    RecordArguments refused;
    refused.error = std::move(error);
    return refused;
}

}  // namespace

RecordArguments ParseRecordArguments(const std::vector<std::string_view>& arguments) {
    std::vector<std::string_view> files;
    std::optional<std::uint64_t> challenge;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (optionsEnded || argument == "-" || !argument.starts_with('-')) {
            files.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            return {RecordRequest::Help, {}, {}, {}};
        } else if (argument == "--challenge") {
            if (challenge) return Refuse("--challenge given twice");
            if (i + 1 == arguments.size()) return Refuse("--challenge needs a seed");
            challenge = ParseDigest(arguments[++i]);
            if (!challenge) {
                return Refuse("--challenge needs a seed of 16 lowercase hexadecimal digits, not " +
                              Escaped(arguments[i]));
            }
        } else {
            return Refuse("unknown option " + Escaped(argument));
        }
    }
    if (files.empty()) return Refuse("no file to record into");
    if (files.size() > 1)
        return Refuse("one file to record into, not " + std::to_string(files.size()));
    if (files.front().empty()) return Refuse("an empty file name");
    return {RecordRequest::Record, std::string(files.front()), challenge, {}};
}
