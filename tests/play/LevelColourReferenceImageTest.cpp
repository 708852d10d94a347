// Reference image of the play screen at the top level, set up in-process: reaching level 16
// by key script would take a whole game, so the board, score and level are set directly.
// With VORBLEX_REGENERATE_REFERENCE=1 the test writes the image instead of comparing with it.
#include <gtest/gtest.h>

#include <vector>

#include "support/BlockFieldFixture.h"
#include "support/ReferenceImage.h"

namespace {

using InProcessReferenceImages = BlockFieldFixture;

}  // namespace

// Level 16 falls one row per frame and draws all its text, letters and cube frame in red.
TEST_F(InProcessReferenceImages, TopLevelColours) {
    constexpr int ShotFrame = 8;
    std::vector<Color> shown;
    HeadlessSetup setup;
    setup.onPresent = [&shown](int frame, const Canvas& canvas) {
        if (frame != ShotFrame) return;
        shown.assign(canvas.Pixels(), canvas.Pixels() + Canvas::Width * Canvas::Height);
    };
    Restart(std::move(setup));
    SetProgress(153000, 16, 1);
    SetBottomRowsOfPieces({
        "........I.",
        "ZZ......I.",
        ".ZZ..T..I.",
        "J...TTOOIS",
        "JJJ.LLOOSS",
        "TTTLL.ZZLS",
    });
    for (int frame = 0; frame <= ShotFrame; ++frame) ASSERT_FALSE(PlayFrame());

    const std::filesystem::path image = ReferenceFolder() / "play-level16.png";
    if (RegeneratingReferenceImages()) {
        WriteReferenceImage(shown, image);
        GTEST_SKIP() << "wrote " << image;
    }
    ExpectShowsReferenceImage(shown, image);
}
