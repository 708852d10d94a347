// A request's head as the board reads it before the HTTP library sees it: the request line and
// the header fields exactly as sent, or the reason the board refuses the request at once.
// The library decodes percent escapes in every header value and reads a value only up to its
// first NUL, so the board keeps the values as they came and gives them back to the library.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct HeadField {
    std::string name;
    std::string value;  // as sent, without the spaces around it
};

struct RequestHead {
    std::string method;
    std::string target;
    std::string version;
    std::vector<HeadField> fields;
};

// A request refused before it reaches a route: its status, and why in a few words.
struct HeadRefusal {
    int status = 400;
    std::string reason;
};

struct HeadCheck {
    RequestHead head;  // as much of it as could be read, for the log
    std::optional<HeadRefusal> refusal;
};

// `text` is the head through its empty line. A body is framed by one Content-Length of digits
// alone, of at most largestBody bytes, and is sent with a POST only; chunked bodies are not
// taken (the page and curl send a length), so no chunk or trailer line is ever read.
HeadCheck CheckRequestHead(std::string_view text, std::uint64_t largestBody);
// The head for the library to read: the request line and the fields, each on a line of its own.
std::string HeadText(const RequestHead& head);
// Takes out every field of this name, in any case.
void RemoveFields(RequestHead& head, std::string_view name);
// The last value of a field, by its name in any case; empty when there is none.
std::string FieldValue(const RequestHead& head, std::string_view name);
