// A link holds the replay with its checks thinned, so that a minute of play fits in a link
// that chat programs keep whole; the page verifies it with the same code as --replay.
#include "replay-runner/ReplayLink.h"

#include <iostream>

#include "replay-format/LinkReplay.h"
#include "replay-report/ReplayReport.h"
#include "replay-runner/LinkEncoding.h"

namespace {

constexpr const char* Program = "vorblex-replay";

// The page's address without any fragment it had.
std::string PageWithoutFragment(const std::string& pageUrl) {
    return pageUrl.substr(0, pageUrl.find('#'));
}

}  // namespace

int PrintReplayLink(const std::string& path, const std::optional<std::string>& pageUrl) {
    std::string text;
    if (!LoadReplay(Program, path, &text)) return ReplayMalformed;
    const std::optional<std::string> packed = RawDeflate(ThinChecksForLink(text));
    if (!packed) {
        std::cerr << Program << ": not enough memory to compress " << path << "\n";
        return ReplayMalformed;
    }
    const std::string fragment = "#replay=" + Base64UrlWithoutPadding(*packed);
    std::cout << (pageUrl ? PageWithoutFragment(*pageUrl) : "") << fragment << "\n";
    return 0;
}
