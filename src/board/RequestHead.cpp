// Strict where HTTP lets a server be: a request the board would read one way and a proxy in
// front of it another is refused, not guessed at.
#include "board/RequestHead.h"

#include <algorithm>
#include <cctype>

namespace {

bool IsTokenCharacter(char c) {
    constexpr std::string_view Marks = "!#$%&'*+-.^_`|~";
    // The cast keeps isalnum defined for bytes of 0x80 and up, which a signed char holds as
    // negative numbers.
    return std::isalnum(static_cast<unsigned char>(c)) || Marks.find(c) != std::string_view::npos;
}

// Empty text is no token, so a field line that starts with its colon is refused for want of a
// name.
bool IsToken(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), IsTokenCharacter);
}

// A control character (tab aside) in a head is never text: a NUL would cut a value short
// wherever it is read as a C string, and a bare CR or LF could start a line of its own.
bool HoldsControl(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && byte != '\t') || byte == 0x7f;
    });
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) return {};
    // Some character here is neither space nor tab, so find_last_not_of cannot fail.
    return text.substr(start, text.find_last_not_of(" \t") - start + 1);
}

// The head's lines without their line ends; the last, empty line is left out.
std::vector<std::string_view> Lines(std::string_view text) {
    // These are views into text, which must outlive them.
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Only one CR goes with the LF. A second one stays in the line, where HoldsControl finds
        // it and the request is refused.
        if (line.ends_with('\r')) line.remove_suffix(1);
        // The first empty line ends the head, and whatever follows it is not looked at. A text
        // that begins with an empty line gives no lines at all.
        if (line.empty()) break;
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

HeadCheck Refused(RequestHead head, std::string reason) {
    return HeadCheck{std::move(head), HeadRefusal{400, std::move(reason)}};
}

bool ReadRequestLine(std::string_view line, RequestHead& head) {
    const std::size_t first = line.find(' ');
    // Without a first space, first + 1 wraps round to 0 and this search is harmless; the test
    // below refuses the line before either position is used to cut it.
    const std::size_t second = line.find(' ', first + 1);
    if (first == std::string_view::npos || second == std::string_view::npos) return false;
    // The parts are stored before they are judged, so a refused line still leaves them in head.
    // "GET /a b HTTP/1.1" gives the version "b HTTP/1.1", which matches neither accepted text; two
    // spaces after the method give an empty target.
    head.method = line.substr(0, first);
    head.target = line.substr(first + 1, second - first - 1);
    head.version = line.substr(second + 1);
    return IsToken(head.method) && !head.target.empty() && !HoldsControl(line) &&
           (head.version == "HTTP/1.1" || head.version == "HTTP/1.0");
}

std::optional<HeadField> ReadField(std::string_view line) {
    // Only the first colon divides the line: "Host: a:80" becomes "Host" and "a:80".
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    HeadField field{std::string(line.substr(0, colon)),
                    std::string(Trimmed(line.substr(colon + 1)))};
    // No space before the colon, and no line folded onto the one before it.
    if (!IsToken(field.name) || HoldsControl(field.value)) return std::nullopt;
    return field;
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The values come in the order sent and are views into head's own strings, good only while its
// fields stay unchanged.
std::vector<std::string_view> ValuesOf(const RequestHead& head, std::string_view name) {
    std::vector<std::string_view> values;
    for (const HeadField& field : head.fields) {
        if (SameName(field.name, name)) values.push_back(field.value);
    }
    return values;
}

// Digits alone: no sign, no spaces, no list. More than 18 digits is no body anyone sends.
std::optional<std::uint64_t> ByteCount(std::string_view text) {
    // Eighteen nines are below the largest 64-bit number, so the sum in the loop cannot overflow.
    // Leading zeros count towards the limit.
    constexpr std::size_t MostDigits = 18;
    if (text.empty() || text.size() > MostDigits) return std::nullopt;
    std::uint64_t count = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        count = count * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return count;
}

// The order of the tests decides which reason a request with several faults is given. Everything
// about the body's framing is settled before its size is.
std::optional<HeadRefusal> FramingRefusal(const RequestHead& head, std::uint64_t largestBody) {
    const std::vector<std::string_view> lengths = ValuesOf(head, "Content-Length");
    const bool chunked = !ValuesOf(head, "Transfer-Encoding").empty();
    // Two lengths are refused even when they agree.
    if (lengths.size() > 1) return HeadRefusal{400, "more than one Content-Length"};
    if (!lengths.empty() && chunked) {
        return HeadRefusal{400, "both a Content-Length and a Transfer-Encoding"};
    }
    // The value is not looked at: a Transfer-Encoding of any kind counts as chunked here.
    if (chunked) return HeadRefusal{411, "send the body with a Content-Length, not chunked"};
    if (lengths.empty()) {
        if (head.method == "POST") return HeadRefusal{411, "a POST needs a Content-Length"};
        return std::nullopt;
    }
    const std::optional<std::uint64_t> length = ByteCount(lengths.front());
    if (!length) return HeadRefusal{400, "the Content-Length is not a number of bytes"};
    // A length of 0 is no body, so a GET that states one passes.
    if (*length > 0 && head.method != "POST") return HeadRefusal{400, "only a POST has a body"};
    if (*length > largestBody) return HeadRefusal{413, "a replay is at most 1 MiB"};
    if (!ValuesOf(head, "Content-Encoding").empty()) {
        return HeadRefusal{415, "the body is taken as it is sent, without a Content-Encoding"};
    }
    return std::nullopt;
}

}  // namespace

HeadCheck CheckRequestHead(std::string_view text, std::uint64_t largestBody) {
    const std::vector<std::string_view> lines = Lines(text);
    RequestHead head;
    if (lines.empty() || !ReadRequestLine(lines.front(), head)) {
        return Refused(std::move(head), "the request line is not METHOD TARGET HTTP/1.x");
    }
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::optional<HeadField> field = ReadField(lines[i]);
        if (!field) {
            return Refused(std::move(head),
                           "a header is not NAME: VALUE, or holds a control character");
        }
        // Fields are added one by one, so a refusal at a later line still carries those before it.
        head.fields.push_back(std::move(*field));
    }
    // The refusal is worked out before head is moved from. Inside the braces below, the move would
    // come first and FramingRefusal would read an emptied head.
    std::optional<HeadRefusal> refusal = FramingRefusal(head, largestBody);
    return HeadCheck{std::move(head), std::move(refusal)};
}

// Line ends and the space after each colon are written afresh, whatever the client used. Fields
// that passed ReadField hold no CR or LF, so each stays on one line.
std::string HeadText(const RequestHead& head) {
    std::string text = head.method + " " + head.target + " " + head.version + "\r\n";
    for (const HeadField& field : head.fields) text += field.name + ": " + field.value + "\r\n";
    return text + "\r\n";
}

void RemoveFields(RequestHead& head, std::string_view name) {
    std::erase_if(head.fields,
                  [name](const HeadField& field) { return SameName(field.name, name); });
}

std::string FieldValue(const RequestHead& head, std::string_view name) {
    // The search runs from the back, so the last of several fields with this name wins.
    const auto found =
        std::find_if(head.fields.rbegin(), head.fields.rend(),
                     [name](const HeadField& field) { return SameName(field.name, name); });
    // A field sent with an empty value gives the same answer as no field.
    return found == head.fields.rend() ? std::string() : found->value;
}
