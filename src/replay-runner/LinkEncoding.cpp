// zlib writes raw DEFLATE when asked for negative window bits.
#include "replay-runner/LinkEncoding.h"

#include <zlib.h>

#include <array>
#include <cstdint>

namespace {
constexpr int RawDeflateWindowBits = -15;
constexpr int MemoryLevel = 8;
}  // namespace

std::optional<std::string> RawDeflate(std::string_view bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, RawDeflateWindowBits, MemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        return std::nullopt;
    }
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
    if (bitCount > 0) text += Alphabet[(bits << (6 - bitCount)) & 0x3F];
    return text;
}

std::optional<std::string> BytesOfBase64Url(std::string_view text) {
    while (text.ends_with('=')) text.remove_suffix(1);
    if (text.size() % 4 == 1) return std::nullopt;
    std::string bytes;
    bytes.reserve(text.size() * 3 / 4);
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char letter : text) {
        int value = -1;
        if (letter >= 'A' && letter <= 'Z') value = letter - 'A';
        if (letter >= 'a' && letter <= 'z') value = letter - 'a' + 26;
        if (letter >= '0' && letter <= '9') value = letter - '0' + 52;
        if (letter == '-') value = 62;
        if (letter == '_') value = 63;
        if (value < 0) return std::nullopt;
        bits = (bits << 6) | static_cast<std::uint32_t>(value);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes += static_cast<char>((bits >> bitCount) & 0xFF);
        }
    }
    return bytes;
}

std::optional<std::string> RawInflate(std::string_view packed, std::size_t maxBytes) {
    z_stream stream{};
    if (inflateInit2(&stream, RawDeflateWindowBits) != Z_OK) return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    std::string bytes;
    std::array<char, 64 * 1024> chunk{};
    int status = Z_OK;
    while (status == Z_OK && bytes.size() <= maxBytes) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = static_cast<uInt>(chunk.size());
        status = inflate(&stream, Z_NO_FLUSH);
        bytes.append(chunk.data(), chunk.size() - stream.avail_out);
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END || bytes.size() > maxBytes) return std::nullopt;
    return bytes;
}
