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
// False, with the reason in error, when the file cannot be written.
bool WritePng(const std::string& path, const RgbImage& image, std::string& error);
std::optional<RgbImage> ReadPng(const std::string& path, std::string& error);
