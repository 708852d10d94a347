// PNG writing on zlib alone, for the Windows build, where no libpng is built: the canvas as
// 8-bit RGB rows without filtering, deflated whole into one IDAT chunk. The runner only writes
// pictures, so reading them is left to the desktop build.
#include <zlib.h>

#include <array>
#include <cstdint>

#include "kits/headless/PngFile.h"

namespace {

constexpr std::array<unsigned char, 8> PngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr unsigned char BitsPerChannel = 8;
constexpr unsigned char ColourTypeRgb = 2;
constexpr unsigned char NoFilter = 0;

void AppendBigEndian(std::string& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>(value >> shift));
}

// Length, type, data, and the CRC of type and data.
void AppendChunk(std::string& png, const char* type, const std::string& data) {
    const std::string typed = std::string(type, 4) + data;
    AppendBigEndian(png, static_cast<std::uint32_t>(data.size()));
    png += typed;
    const auto* typedBytes = reinterpret_cast<const Bytef*>(typed.data());
    AppendBigEndian(png, static_cast<std::uint32_t>(crc32(crc32(0, nullptr, 0), typedBytes,
                                                          static_cast<uInt>(typed.size()))));
}

std::string Header(const RgbImage& image) {
    std::string header;
    AppendBigEndian(header, static_cast<std::uint32_t>(image.width));
    AppendBigEndian(header, static_cast<std::uint32_t>(image.height));
    // Then compression method, filter method and interlacing, all 0.
    header += {static_cast<char>(BitsPerChannel), static_cast<char>(ColourTypeRgb), 0, 0, 0};
    return header;
}

std::string Rows(const RgbImage& image) {
    std::string rows;
    rows.reserve(static_cast<std::size_t>(image.height) * (1 + image.width * 3));
    for (int y = 0; y < image.height; ++y) {
        rows.push_back(static_cast<char>(NoFilter));
        for (int x = 0; x < image.width; ++x) {
            const Color pixel = image.pixels[static_cast<std::size_t>(y) * image.width + x];
            rows += {static_cast<char>(pixel >> 16), static_cast<char>(pixel >> 8),
                     static_cast<char>(pixel)};
        }
    }
    return rows;
}

}  // namespace

bool EncodePng(const RgbImage& image, std::string& bytes, std::string& error) {
    const std::string rows = Rows(image);
    uLongf deflatedBytes = compressBound(static_cast<uLong>(rows.size()));
    std::string deflated(deflatedBytes, '\0');
    const int result = compress2(reinterpret_cast<Bytef*>(deflated.data()), &deflatedBytes,
                                 reinterpret_cast<const Bytef*>(rows.data()),
                                 static_cast<uLong>(rows.size()), Z_BEST_COMPRESSION);
    if (result != Z_OK) {
        error = std::string("zlib: ") + zError(result);
        return false;
    }
    deflated.resize(deflatedBytes);
    bytes.assign(PngSignature.begin(), PngSignature.end());
    AppendChunk(bytes, "IHDR", Header(image));
    AppendChunk(bytes, "IDAT", deflated);
    AppendChunk(bytes, "IEND", "");
    return true;
}

std::optional<RgbImage> ReadPng(const std::string&, std::string& error) {
    error = "the Windows build reads no PNG pictures";
    return std::nullopt;
}
