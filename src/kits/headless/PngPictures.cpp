// What every PNG encoder of the headless kit shares: the canvas as an image, and the encoded
// picture written as one whole file.
#include "files/WholeFileOutput.h"
#include "kits/headless/PngFile.h"

RgbImage ImageOf(const Canvas& canvas) {
    RgbImage image{Canvas::Width, Canvas::Height, {}};
    image.pixels.assign(canvas.Pixels(), canvas.Pixels() + Canvas::Width * Canvas::Height);
    return image;
}

// The picture is made in memory and written as one whole file, so a failure leaves whatever was
// at the path as it was (libpng's own file writer would delete it).
bool WritePng(const std::string& path, const RgbImage& image, std::string& error) {
    std::string bytes;
    return EncodePng(image, bytes, error) && WriteWholeFile(path, bytes, error);
}
