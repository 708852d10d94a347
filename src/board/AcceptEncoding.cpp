// The header is a comma-separated list of codings, each perhaps weighted ("gzip;q=0.5"); a
// weight of zero refuses the coding, and "*" stands for every coding not named.
#include "board/AcceptEncoding.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

namespace {

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

// "q=0", "q=0.0", "q=0.000" refuse; any other weight, or none, takes.
bool RefusedByWeight(std::string_view parameters) {
    const std::string lowered = Lowered(Trimmed(parameters));
    if (lowered.rfind("q=", 0) != 0) return false;
    const std::string_view weight = std::string_view(lowered).substr(2);
    return !weight.empty() && weight.find_first_not_of("0.") == std::string_view::npos;
}

// For each coding of the list: whether it takes gzip, refuses it, or says nothing of it.
std::optional<bool> SaysOfGzip(std::string_view item) {
    const std::size_t semicolon = item.find(';');
    const std::string coding = Lowered(Trimmed(item.substr(0, semicolon)));
    const bool refused =
        semicolon != std::string_view::npos && RefusedByWeight(item.substr(semicolon + 1));
    if (coding == "gzip") return !refused;
    return std::nullopt;
}

}  // namespace

bool AcceptsGzip(std::string_view acceptEncoding) {
    bool anyTaken = false;
    std::size_t start = 0;
    while (start <= acceptEncoding.size()) {
        const std::size_t end = std::min(acceptEncoding.find(',', start), acceptEncoding.size());
        const std::string_view item = acceptEncoding.substr(start, end - start);
        if (const std::optional<bool> gzip = SaysOfGzip(item)) return *gzip;
        const std::size_t semicolon = item.find(';');
        if (Trimmed(item.substr(0, semicolon)) == "*") {
            anyTaken =
                semicolon == std::string_view::npos || !RefusedByWeight(item.substr(semicolon + 1));
        }
        start = end + 1;
    }
    return anyTaken;
}
