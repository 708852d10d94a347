// PNG reading and writing through libpng's simplified interface.
#include "kits/headless/PngFile.h"

#include <png.h>

// Turns an RgbImage into PNG bytes in memory, and a PNG file back into an RgbImage. Both
// directions go through a packed array of three bytes a pixel, the layout PNG_FORMAT_RGB names. On
// failure libpng's own message is copied to error.
bool EncodePng(const RgbImage& image, std::string& bytes, std::string& error) {
    std::vector<png_byte> rgb;
    rgb.reserve(image.pixels.size() * 3);
    for (Color pixel : image.pixels) {
        // Red sits in bits 16 to 23, and the casts drop everything above each byte: 0x336699 gives
        // 0x33, 0x66, 0x99.
        rgb.push_back(static_cast<png_byte>(pixel >> 16));
        rgb.push_back(static_cast<png_byte>(pixel >> 8));
        rgb.push_back(static_cast<png_byte>(pixel));
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    // With no memory to write to, libpng only works out the size; the second call does the
    // writing.
    if (png_image_write_to_memory(&png, nullptr, &size, 0, rgb.data(), 0, nullptr) == 0) {
        error = png.message;
        return false;
    }
    bytes.resize(size);
    if (png_image_write_to_memory(&png, bytes.data(), &size, 0, rgb.data(), 0, nullptr) == 0) {
        error = png.message;
        return false;
    }
    // The second call sets size to the bytes it wrote, so the string ends where the PNG does.
    bytes.resize(size);
    return true;
}

std::optional<RgbImage> ReadPng(const std::string& path, std::string& error) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&png, path.c_str()) == 0) {
        error = png.message;
        return std::nullopt;
    }
    // Set after the header is read, which fills in the file's own format, and before
    // PNG_IMAGE_SIZE, which depends on it. A grey or palette file is thus converted to RGB.
    png.format = PNG_FORMAT_RGB;
    std::vector<png_byte> rgb(PNG_IMAGE_SIZE(png));
    if (png_image_finish_read(&png, nullptr, rgb.data(), 0, nullptr) == 0) {
        error = png.message;
        png_image_free(&png);
        return std::nullopt;
    }
    RgbImage image{static_cast<int>(png.width), static_cast<int>(png.height), {}};
    image.pixels.reserve(rgb.size() / 3);
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) {
        image.pixels.push_back(PackColor(rgb[i], rgb[i + 1], rgb[i + 2]));
    }
    return image;
}
