// The path is checked twice: its words first (no "..", nothing hidden), then where the system
// says it leads once every link is followed, which must still be inside the folder.
#include "board/PageFiles.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <memory>

#include "files/InputFile.h"

namespace {

// The game page's largest file, its WebAssembly, is a few megabytes.
constexpr std::uint64_t LargestPageFileBytes = 64ull * 1024 * 1024;

// Nothing when some part of the path is missing or cannot be followed. Given a null buffer,
// realpath allocates its answer with malloc, so the pointer goes back through free.
std::optional<std::string> RealPath(const std::string& path) {
    std::unique_ptr<char, decltype(&std::free)> real(realpath(path.c_str(), nullptr), &std::free);
    if (!real) return std::nullopt;
    return std::string(real.get());
}

// Judges the path as text, before the file system is asked. "a/../b" fails at its second word;
// empty words, as in "a//b" or an empty path, pass.
bool SafeWords(std::string_view path) {
    // A NUL would end the path early at c_str(), so the file opened would not be the one whose
    // words were checked.
    if (path.find('\0') != std::string_view::npos || path.find('\\') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view word = path.substr(start, end - start);
        // "." and "..", and hidden files such as an editor's leftovers.
        if (!word.empty() && word.front() == '.') return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> ReadBytes(const std::string& path) {
    InputFile file = ReadInputFile(path, LargestPageFileBytes);
    if (file.outcome != InputFileOutcome::Read) return std::nullopt;
    return std::move(file.bytes);
}

// The slash after the folder's length matters: with the folder /srv/page, the path /srv/page-old/a
// shares the first nine characters but has '-' next, so it is outside. The folder itself does not
// count as inside either.
bool Inside(const std::string& real, const std::string& folder) {
    return real.size() > folder.size() && real.compare(0, folder.size(), folder) == 0 &&
           real[folder.size()] == '/';
}

}  // namespace

std::optional<PageFile> PageFiles::Read(std::string_view path, PageEncoding accepted) const {
    if (!SafeWords(path)) return std::nullopt;
    std::string wanted(path);
    if (wanted.empty() || wanted.back() == '/') wanted += "index.html";
    const std::optional<std::string> plain = RealPathInside(wanted);
    if (!plain) return std::nullopt;
    // A compressed copy is only ever sent for a plain file that is there too.
    if (accepted == PageEncoding::Gzip) {
        // The copy passes the same link check as the plain file. When it is missing, leads out or
        // cannot be read, the plain bytes are sent instead. The type still comes from the name
        // without .gz.
        const std::optional<std::string> compressed = RealPathInside(wanted + ".gz");
        if (std::optional<std::string> bytes = compressed ? ReadBytes(*compressed) : std::nullopt) {
            return PageFile{std::move(*bytes), ContentTypeFor(wanted), PageEncoding::Gzip};
        }
    }
    std::optional<std::string> bytes = ReadBytes(*plain);
    if (!bytes) return std::nullopt;
    return PageFile{std::move(*bytes), ContentTypeFor(wanted), PageEncoding::Identity};
}

std::optional<std::string> PageFiles::RealPathInside(const std::string& wanted) const {
    // The root is resolved again on each call, so a folder made after start-up is found, and both
    // paths compared have their links followed.
    const std::optional<std::string> root = RealPath(folder);
    std::optional<std::string> real = RealPath(folder + "/" + wanted);
    if (!root || !real || !Inside(*real, *root)) return std::nullopt;
    return real;
}

bool IsContentNamed(std::string_view path) {
    constexpr std::string_view Prefix = "vorblex-";
    const std::size_t dot = path.rfind('.');
    if (path.substr(0, Prefix.size()) != Prefix || dot == std::string_view::npos) return false;
    // The prefix holds no dot, so the subtraction cannot underflow: vorblex-3fa9.js has its dot at
    // 12, which leaves the four characters from 8 on, 3fa9. A second dot or a slash would land in
    // this part and fail the alphanumeric test below.
    const std::string_view hash = path.substr(Prefix.size(), dot - Prefix.size());
    const std::string_view extension = path.substr(dot);
    return !hash.empty() && (extension == ".js" || extension == ".wasm") &&
           std::all_of(hash.begin(), hash.end(), [](unsigned char c) { return std::isalnum(c); });
}

std::string ContentTypeFor(std::string_view name) {
    struct Kind {
        std::string_view extension, type;
    };
    constexpr Kind Kinds[] = {
        {".html", "text/html; charset=utf-8"},
        {".js", "text/javascript; charset=utf-8"},
        {".mjs", "text/javascript; charset=utf-8"},
        {".css", "text/css; charset=utf-8"},
        {".wasm", "application/wasm"},
        {".json", "application/json"},
        {".webmanifest", "application/manifest+json"},
        {".png", "image/png"},
        {".svg", "image/svg+xml"},
        {".ico", "image/x-icon"},
        {".wav", "audio/wav"},
        {".txt", "text/plain; charset=utf-8"},
        {".replay", "text/plain; charset=utf-8"},
    };
    // The comparison is case-sensitive and includes the dot, so "A.PNG" gets the fallback type. No
    // entry is the ending of another, so their order is free.
    for (const Kind& kind : Kinds) {
        if (name.size() >= kind.extension.size() &&
            name.substr(name.size() - kind.extension.size()) == kind.extension) {
            return std::string(kind.type);
        }
    }
    return "application/octet-stream";
}
