// Replays every key script under tests/reference and compares the captured frame pixel for
// pixel with the committed image beside it (scripts/regenerate-reference-images.sh makes them).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/PngFile.h"
#include "support/HeadlessRun.h"

namespace {

namespace fs = std::filesystem;

// A directory scan finds the key scripts, and each one supplies both the keys to replay and, in a
// comment line, the frame to capture. The script is run on the headless kit just far enough to
// present that frame, and the captured pixels are held against the PNG of the same name. Failed
// assertions in the helpers end only the helper, so one bad script does not keep the later ones
// from being checked.
const fs::path ReferenceFolder = fs::path(VORBLEX_SOURCE_DIR) / "tests" / "reference";

// The FPS readout shows measured time, so its corner is left out of the comparison.
constexpr int ReadoutRight = 160;
constexpr int ReadoutBottom = 24;

// Binary mode keeps line ends as they are in the file. A file that cannot be opened gives an empty
// text, which then fails for want of a shot line.
std::string ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The frame named by the script's "# shot: FRAME" line.
std::optional<int> ShotFrame(const std::string& script) {
    std::istringstream lines(script);
    std::string line;
    while (std::getline(lines, line)) {
        int frame = 0;
        // A negative frame number does not end the search; a later line may still name a usable
        // one.
        if (std::sscanf(line.c_str(), "# shot: %d", &frame) == 1 && frame >= 0) return frame;
    }
    return std::nullopt;
}

std::vector<fs::path> KeyScripts() {
    std::vector<fs::path> scripts;
    for (const fs::directory_entry& entry : fs::directory_iterator(ReferenceFolder)) {
        if (entry.path().extension() == ".keys") scripts.push_back(entry.path());
    }
    // Directory iteration has no specified order, so sorting keeps the order of runs and failures
    // the same everywhere.
    std::sort(scripts.begin(), scripts.end());
    return scripts;
}

std::string Hex(Color color) {
    char text[16];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(color));
    return text;
}

void ExpectSamePixels(const std::vector<Color>& shown, const RgbImage& reference) {
    ASSERT_EQ(reference.width, ScreenWidth);
    ASSERT_EQ(reference.height, ScreenHeight);
    // The pixel loop indexes both vectors without checks, so their sizes must agree before it
    // starts.
    ASSERT_EQ(shown.size(), reference.pixels.size());
    int differing = 0;
    for (int y = 0; y < ScreenHeight; ++y) {
        for (int x = 0; x < ScreenWidth; ++x) {
            if (x < ReadoutRight && y < ReadoutBottom) continue;
            const std::size_t at = static_cast<std::size_t>(y) * ScreenWidth + x;
            if (shown[at] == reference.pixels[at]) continue;
            // Only the first difference is printed in full; the rest are just counted, or a
            // changed picture would flood the output.
            if (differing++ == 0) {
                ADD_FAILURE() << "first difference at (" << x << ", " << y << "): shown "
                              << Hex(shown[at]) << ", reference " << Hex(reference.pixels[at]);
            }
        }
    }
    EXPECT_EQ(differing, 0) << "pixels differing from the reference";
}

void ExpectScriptShowsItsImage(const fs::path& script) {
    const std::string keys = ReadText(script);
    const std::optional<int> shot = ShotFrame(keys);
    ASSERT_TRUE(shot) << "no '# shot: FRAME' line";
    // replace_extension changes the path in place, so it works on a copy.
    fs::path imagePath = script;
    std::string error;
    const std::optional<RgbImage> reference = ReadPng(imagePath.replace_extension(".png"), error);
    ASSERT_TRUE(reference) << error;
    // Frames count from 0: to present frame 120 the run needs 121 frames.
    const RunResult run =
        RunHeadless({.frames = *shot + 1, .keys = keys, .shotFrames = {*shot}, .trace = false});
    ASSERT_TRUE(run.shots.count(*shot)) << "frame " << *shot << " was not presented";
    ExpectSamePixels(run.shots.at(*shot), *reference);
}

}  // namespace

TEST(ReferenceImages, EveryScriptStillShowsItsImage) {
    const std::vector<fs::path> scripts = KeyScripts();
    // Without this an empty folder would pass with nothing compared.
    ASSERT_FALSE(scripts.empty()) << "no key scripts in " << ReferenceFolder;
    for (const fs::path& script : scripts) {
        SCOPED_TRACE(script.filename().string());
        ExpectScriptShowsItsImage(script);
    }
}
