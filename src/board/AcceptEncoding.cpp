// The header is a comma-separated list of codings, each perhaps weighted ("gzip;q=0.5"); a
// weight of zero refuses the coding, and "*" stands for every coding not named.
#include "board/AcceptEncoding.h"

#include <algorithm>
#include <cctype>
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

// One coding of the list, named in lower case, and whether its weight refuses it.
struct Coding {
    std::string name;
    bool refused = false;
};

Coding ParsedCoding(std::string_view item) {
    const std::size_t semicolon = item.find(';');
    return Coding{
        Lowered(Trimmed(item.substr(0, semicolon))),
        semicolon != std::string_view::npos && RefusedByWeight(item.substr(semicolon + 1))};
}

}  // namespace

bool AcceptsGzip(std::string_view acceptEncoding) {
    bool anyTaken = false;
    std::size_t start = 0;
    while (start <= acceptEncoding.size()) {
        const std::size_t end = std::min(acceptEncoding.find(',', start), acceptEncoding.size());
        const Coding coding = ParsedCoding(acceptEncoding.substr(start, end - start));
        if (coding.name == "gzip") return !coding.refused;
        if (coding.name == "*") anyTaken = !coding.refused;
        start = end + 1;
    }
    return anyTaken;
}
