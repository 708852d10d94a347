// An option the recorder does not know is refused rather than taken for a file name: a typo
// must not start a game recording into a file called "--frames".
#include "programs/record/RecordArguments.h"

namespace {

RecordArguments Refuse(std::string error) { return {RecordRequest::Refused, {}, std::move(error)}; }

}  // namespace

RecordArguments ParseRecordArguments(const std::vector<std::string_view>& arguments) {
    std::vector<std::string_view> files;
    bool optionsEnded = false;
    for (std::string_view argument : arguments) {
        if (optionsEnded || argument == "-" || !argument.starts_with('-')) {
            files.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            return {RecordRequest::Help, {}, {}};
        } else {
            return Refuse("unknown option " + std::string(argument));
        }
    }
    if (files.empty()) return Refuse("no file to record into");
    if (files.size() > 1)
        return Refuse("one file to record into, not " + std::to_string(files.size()));
    if (files.front().empty()) return Refuse("an empty file name");
    return {RecordRequest::Record, std::string(files.front()), {}};
}
