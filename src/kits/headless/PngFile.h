// Pictures of the canvas as PNG files, for screenshots and reference images.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Canvas.h"

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;  // 0x00RRGGBB, row by row
};

RgbImage ImageOf(const Canvas& canvas);
// The PNG file's bytes; false, with the reason in error, when libpng fails.
bool EncodePng(const RgbImage& image, std::string& bytes, std::string& error);
// False, with the reason in error, when the file cannot be written; whatever was at the path
// is then left as it was.
bool WritePng(const std::string& path, const RgbImage& image, std::string& error);
std::optional<RgbImage> ReadPng(const std::string& path, std::string& error);
