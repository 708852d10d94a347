// A link holds the replay with its checks thinned, in compact form, so that a minute of play
// fits in a link that chat programs keep whole; the page verifies it with the same code as
// --replay.
#include "replay-runner/ReplayLink.h"

#include <iostream>

#include "files/InputFile.h"
#include "replay-format/LinkReplay.h"
#include "replay-format/ShownText.h"
#include "replay-report/ReplayReport.h"
#include "replay-runner/LinkEncoding.h"

namespace {

constexpr const char* Program = "vorblex-replay";
// A link is the address of a page, which no browser takes past a few megabytes.
constexpr std::uint64_t LargestLinkBytes = 64u * 1024 * 1024;

// The page's address without any fragment it had.
std::string PageWithoutFragment(const std::string& pageUrl) {
    return pageUrl.substr(0, pageUrl.find('#'));
}

// The DATA of "#replay=DATA" in a page's address or in its fragment alone, read as the page
// reads it: the parts of the fragment are separated by "&".
std::optional<std::string_view> ReplayData(std::string_view link) {
    while (!link.empty() && (link.back() == '\n' || link.back() == '\r')) link.remove_suffix(1);
    const std::size_t hash = link.find('#');
    if (hash == std::string_view::npos) return std::nullopt;
    std::string_view fragment = link.substr(hash + 1);
    constexpr std::string_view Name = "replay=";
    while (!fragment.empty()) {
        const std::size_t amp = fragment.find('&');
        const std::string_view part = fragment.substr(0, amp);
        if (part.starts_with(Name)) return part.substr(Name.size());
        if (amp == std::string_view::npos) break;
        fragment.remove_prefix(amp + 1);
    }
    return std::nullopt;
}

// The replay file's text in a link, or nothing after a message on stderr.
std::optional<std::string> ReplayTextOf(const std::string& path, std::string_view link) {
    const std::string start = std::string(Program) + ": " + Escaped(path) + ": ";
    const std::optional<std::string_view> data = ReplayData(link);
    if (!data) {
        std::cerr << start << "not a replay link: it holds no \"#replay=\"\n";
        return std::nullopt;
    }
    const std::optional<std::string> packed = BytesOfBase64Url(*data);
    if (!packed) {
        std::cerr << start << "the replay link is damaged: it is not base64url\n";
        return std::nullopt;
    }
    std::optional<std::string> bytes = RawInflate(*packed, LargestReplayBytes);
    if (!bytes) {
        std::cerr << start << "the replay link is damaged: it is not raw DEFLATE data of at most "
                  << LargestReplayBytes / (1024 * 1024) << " MiB\n";
        return std::nullopt;
    }
    std::string fault;
    std::optional<std::string> text =
        ReplayTextFromLink(std::move(*bytes), LargestReplayBytes, fault);
    if (!text) std::cerr << start << "the replay link is damaged: " << fault << "\n";
    return text;
}

}  // namespace

int PrintReplayLink(const std::string& path, const std::optional<std::string>& pageUrl) {
    std::string text;
    if (!LoadReplay(Program, path, &text)) return ReplayMalformed;
    const std::optional<std::string> packed = RawDeflate(LinkReplayBytes(text));
    if (!packed) {
        std::cerr << Program << ": not enough memory to compress " << Escaped(path) << "\n";
        return ReplayMalformed;
    }
    const std::string fragment = "#replay=" + Base64UrlWithoutPadding(*packed);
    std::cout << (pageUrl ? PageWithoutFragment(*pageUrl) : "") << fragment << "\n";
    return 0;
}

int PrintLinkedReplay(const std::string& path) {
    const InputFile file = ReadInputFile(path, LargestLinkBytes);
    if (file.outcome != InputFileOutcome::Read) {
        std::cerr << Program << ": cannot read link " << Escaped(path) << ": " << file.reason
                  << "\n";
        return ReplayMalformed;
    }
    const std::optional<std::string> text = ReplayTextOf(path, file.bytes);
    if (!text) return ReplayMalformed;
    std::cout << *text;
    std::cout.flush();
    return std::cout ? 0 : 1;
}
