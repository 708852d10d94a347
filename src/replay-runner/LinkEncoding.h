// The encoding of a replay in a link: raw DEFLATE (RFC 1951, no zlib header), then base64url
// without padding (RFC 4648, section 5), as the page's CompressionStream('deflate-raw') and
// its decoder use them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Nothing only when zlib cannot get the memory it needs.
std::optional<std::string> RawDeflate(std::string_view bytes);
std::string Base64UrlWithoutPadding(std::string_view bytes);

// The bytes of base64url text, with or without padding; nothing for any other text.
std::optional<std::string> BytesOfBase64Url(std::string_view text);
// The bytes raw DEFLATE data inflates to; nothing when it is not whole raw DEFLATE data or
// inflates to more than maxBytes.
std::optional<std::string> RawInflate(std::string_view packed, std::size_t maxBytes);
