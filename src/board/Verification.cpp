// The verifier processes answer in one line of JSON each.
#include "board/Verification.h"

#include <array>
#include <nlohmann/json.hpp>
#include <string_view>

namespace {

// Indexed by the enumerator's value, so the order here must follow VerificationOutcome: Diverged
// is 6 and gives "diverged". The array's size also bounds the numbers VerificationFromJson
// accepts.
constexpr std::array<std::string_view, 8> OutcomeNames{
    "verified",         "not a replay",  "too long", "cut short",
    "nothing verified", "stopped early", "diverged", "verifier failed"};

}  // namespace

const char* OutcomeName(VerificationOutcome outcome) {
    // data() ends in a null only because each view spans a whole string literal.
    return OutcomeNames[static_cast<std::size_t>(outcome)].data();
}

std::string VerificationToJson(const Verification& verification) {
    const nlohmann::json json{{"outcome", static_cast<int>(verification.outcome)},
                              {"score", verification.score},
                              {"frames", verification.frames},
                              {"line", verification.line},
                              {"frame", verification.frame},
                              {"message", verification.message}};
    // Indent -1 keeps everything on one line, with newlines in the message escaped; replace
    // substitutes invalid UTF-8, where the default handler would throw.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool VerificationFromJson(const std::string& line, Verification& verification) {
    const nlohmann::json json = nlohmann::json::parse(line, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return false;
    try {
        const int outcome = json.at("outcome").get<int>();
        // Checked before the cast, so OutcomeName can index with the result: 7 passes, 8 is
        // refused.
        if (outcome < 0 || outcome >= static_cast<int>(OutcomeNames.size())) return false;
        verification.outcome = static_cast<VerificationOutcome>(outcome);
        verification.score = json.at("score").get<int>();
        verification.frames = json.at("frames").get<int>();
        verification.line = json.at("line").get<int>();
        verification.frame = json.at("frame").get<int>();
        verification.message = json.at("message").get<std::string>();
    } catch (const nlohmann::json::exception&) {
        // A missing key or a string for a number ends here. Fields set before it keep their new
        // values, so callers must ignore verification on false.
        return false;
    }
    return true;
}
