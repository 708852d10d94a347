// vorblex-icon OUT_DIR SIZE...: writes OUT_DIR/SIZE/vorblex.png for each size, at build time.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tools/icon/IconPicture.h"

namespace {

// Icons larger than the canvas's height could not be cut out of it: those are drawn at half
// their size and doubled, which keeps every cube edge sharp.
constexpr int LargestIcon = 512;

bool WriteIcon(const std::filesystem::path& folder, const char* sizeText) {
    char* end = nullptr;
    const long size = std::strtol(sizeText, &end, 10);
    if (*sizeText == '\0' || *end != '\0' || size < 16 || size > LargestIcon ||
        (size > LargestIcon / 2 && size % 2 != 0)) {
        std::fprintf(stderr,
                     "vorblex-icon: size %s is not a number from 16 to %d (even above %d)\n",
                     sizeText, LargestIcon, LargestIcon / 2);
        return false;
    }
    std::error_code made;
    std::filesystem::create_directories(folder / sizeText, made);
    const std::string path = (folder / sizeText / "vorblex.png").string();
    std::string error;
    if (!WritePng(path, DrawIcon(static_cast<int>(size)), error)) {
        std::fprintf(stderr, "vorblex-icon: cannot write %s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: vorblex-icon OUT_DIR SIZE...\n");
        return 2;
    }
    for (int i = 2; i < argc; ++i) {
        if (!WriteIcon(argv[1], argv[i])) return 1;
    }
    return 0;
}
