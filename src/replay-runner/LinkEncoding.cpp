// zlib writes raw DEFLATE when asked for negative window bits.
#include "replay-runner/LinkEncoding.h"

#include <zlib.h>

#include <array>
#include <cstdint>

namespace {
// Provides the two steps that make bytes fit for a link: RawDeflate compresses them in one zlib
// call, and Base64UrlWithoutPadding spells bytes as URL characters. Neither keeps state between
// calls.
constexpr int RawDeflateWindowBits = -15;
constexpr int MemoryLevel = 8;
}  // namespace

std::optional<std::string> RawDeflate(std::string_view bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, RawDeflateWindowBits, MemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        return std::nullopt;
    }
    // deflateBound gives the largest size the output can take, so a single deflate call with
    // Z_FINISH has room to finish.
    std::string packed(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    const int status = deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    if (status != Z_STREAM_END) return std::nullopt;
    return packed;
}

std::string Base64UrlWithoutPadding(std::string_view bytes) {
    static constexpr std::string_view Alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string text;
    // Rounds up to the exact length: 2 bytes need (8 + 2) / 3 = 3 characters.
    text.reserve((bytes.size() * 4 + 2) / 3);
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char byte : bytes) {
        bits = (bits << 8) | static_cast<std::uint8_t>(byte);
        bitCount += 8;
        while (bitCount >= 6) {
            bitCount -= 6;
            text += Alphabet[(bits >> bitCount) & 0x3F];
        }
    }
    // The 2 or 4 bits left over are filled with zeros on the right: the byte 0xFF gives "_", then
    // 110000, which is "w".
    if (bitCount > 0) text += Alphabet[(bits << (6 - bitCount)) & 0x3F];
    return text;
}
