// The settings record and what the menu pieces draw, checked on the kit-call log.
#include <gtest/gtest.h>

#include "app/InputState.h"
#include "app/Palette.h"
#include "menu/OptionMenu.h"
#include "platform/KitCallLog.h"

namespace {

// Runs an OptionMenu without the frame loop and compares the kit calls of one drawn frame with
// calls built by hand. The fixture supplies the palette and the input state the menu works with,
// and resets the global cursor around each test.
KitCall Call(const char* operation, std::initializer_list<long long> args) {
    KitCall call{operation, {}};
    // The copy does not check for room, so the list must not be longer than args; places not given
    // stay zero and count in the comparison.
    std::copy(args.begin(), args.end(), call.args.begin());
    return call;
}

// An option menu on its own, with no key down.
class OptionScreen : public ::testing::Test {
protected:
    OptionScreen() {
        MakePalette();
        CreateInputState();
        // The cursor is a global that outlives the menu, so it is reset here and in the destructor
        // to keep tests independent.
        optionCursor = 0;
    }
    ~OptionScreen() override {
        RecordKitCalls(nullptr);
        DestroyInputState();
        optionCursor = 0;
    }

    KitCallLog DrawFrame(bool opaque) {
        KitCallLog log;
        RecordKitCalls(&log);
        // With no key down the screen must not report that it is finished.
        EXPECT_FALSE(menu.StepAndDraw(opaque));
        RecordKitCalls(nullptr);
        return log;
    }

    // As a member it is built before the constructor's body runs, so building it cannot depend on
    // the palette or input state made there.
    OptionMenu menu;
};

}  // namespace

TEST_F(OptionScreen, StartsWithTheDefaultSettings) {
    const WellGeometry& well = menu.GetWell();
    EXPECT_EQ(well.cellSize, 20);
    EXPECT_EQ(well.left, 100);
    EXPECT_EQ(well.bottom, 480);
    EXPECT_EQ(well.columns, 10);
    EXPECT_EQ(well.rows, 24);
    EXPECT_TRUE(menu.IsSoundOn());
    EXPECT_FALSE(menu.IsGhostOn());
    EXPECT_FALSE(menu.IsGridOn());
    EXPECT_TRUE(menu.IsSwitchOn(0));
    EXPECT_FALSE(menu.IsSwitchOn(1));
    EXPECT_FALSE(menu.IsSwitchOn(2));
    EXPECT_FALSE(menu.IsSwitchOn(3)) << "rows outside the three switches read as off";
    EXPECT_FALSE(menu.IsSwitchOn(-1));
}

TEST_F(OptionScreen, OpaqueFormPaintsWhiteWithoutBlending) {
    const KitCallLog log = DrawFrame(OptionScreenOpaque);
    ASSERT_FALSE(log.empty());
    // The white rectangle must be the first call, or it would cover what was drawn before it.
    EXPECT_EQ(log.front(), Call("DrawRect", {0, 0, 640, 480, ColorWhite(), 1}));
    for (const KitCall& call : log) EXPECT_NE(call.operation, "SetBlendAlpha");
}

// As the pause overlay, only the darkening layer is blended; everything after is opaque.
TEST_F(OptionScreen, OverlayFormDarkensWithTranslucentBlack) {
    const KitCallLog log = DrawFrame(OptionScreenOverlay);
    // Fatal, because the next lines index the first three calls.
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[0], Call("SetBlendAlpha", {1, 150}));
    EXPECT_EQ(log[1], Call("DrawRect", {0, 0, 640, 480, ColorBlack(), 1}));
    EXPECT_EQ(log[2], Call("SetBlendAlpha", {0, 0}));
    for (std::size_t i = 3; i < log.size(); ++i) EXPECT_NE(log[i].operation, "SetBlendAlpha");
}
