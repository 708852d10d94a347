// The Windows build carries no PNG library, so the runner writes no pictures; it says so
// instead of writing something else under a .png name.
#include "platform/headless/PngFile.h"

namespace {
constexpr char NoPictures[] = "the Windows build writes no PNG pictures (--shot)";
}

RgbImage ImageOf(const Canvas& canvas) {
    RgbImage image{Canvas::Width, Canvas::Height, {}};
    image.pixels.assign(canvas.Pixels(), canvas.Pixels() + Canvas::Width * Canvas::Height);
    return image;
}

bool EncodePng(const RgbImage&, std::string&, std::string& error) {
    error = NoPictures;
    return false;
}

bool WritePng(const std::string&, const RgbImage&, std::string& error) {
    error = NoPictures;
    return false;
}

std::optional<RgbImage> ReadPng(const std::string&, std::string& error) {
    error = NoPictures;
    return std::nullopt;
}
