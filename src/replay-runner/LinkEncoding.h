// The encoding of a replay in a link: raw DEFLATE (RFC 1951, no zlib header), then base64url
// without padding (RFC 4648, section 5), as the page's CompressionStream('deflate-raw') and
// its decoder use them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Nothing only when zlib cannot get the memory it needs.
std::optional<std::string> RawDeflate(std::string_view bytes);
std::string Base64UrlWithoutPadding(std::string_view bytes);
