// Where the play screen puts its well, panels and letters, derived from the well's geometry.
#pragma once

#include "menu/GameSettings.h"
#include "platform/Kit.h"

struct PlayScreenLayout {
    int wellWidth;    // columns x cell - 1
    int wellHeight;   // rows x cell - 1
    int wellRight;    // x of the well's right edge
    int panelCentre;  // centre of the area right of the well
    int nextCentre;   // centre of the NEXT box
    int holdCentre;   // centre of the HOLD box
    int letterSize;   // size of the vertical letters left of the well
};

constexpr PlayScreenLayout MakePlayScreenLayout(const WellGeometry& well) {
    constexpr int LetterMarginPixels = 42;
    constexpr int GlyphPixels = 8;
    PlayScreenLayout layout{};
    layout.wellWidth = well.columns * well.cellSize - 1;
    layout.wellHeight = well.rows * well.cellSize - 1;
    layout.wellRight = well.left + layout.wellWidth;
    layout.panelCentre = layout.wellRight + (ScreenWidth - layout.wellRight) / 2;
    layout.nextCentre = layout.wellRight + (layout.panelCentre - layout.wellRight) / 2;
    layout.holdCentre = layout.panelCentre + (layout.panelCentre - layout.wellRight) / 2;
    layout.letterSize = well.left - well.left % GlyphPixels - LetterMarginPixels;
    return layout;
}

namespace play_screen_check {
constexpr PlayScreenLayout Default = MakePlayScreenLayout(WellGeometry{});
static_assert(Default.wellWidth == 199 && Default.wellHeight == 479);
static_assert(Default.wellRight == 299 && Default.panelCentre == 469);
static_assert(Default.nextCentre == 384 && Default.holdCentre == 554);
static_assert(Default.letterSize == 54);
}  // namespace play_screen_check
