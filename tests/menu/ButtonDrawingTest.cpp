// Buttons and ON/OFF switches draw their captions alone, in the colour of their state.
#include <gtest/gtest.h>

#include "menu/ButtonCUBE1.h"
#include "menu/OnOffSwitch.h"
#include "platform/KitCallLog.h"
#include "text/CubeText.h"

namespace {

// Records the kit calls a button or switch makes while drawing and compares them with the calls
// CubeText makes for the same caption, place and colour. Equal logs mean that nothing but the
// captions was drawn, without spelling out a single glyph here.
constexpr Color Plain = 0x112233;
constexpr Color Lit = 0xAA0000;

template <class Drawing>
KitCallLog CallsOf(Drawing draw) {
    KitCallLog log;
    RecordKitCalls(&log);
    draw();
    // Recording stops before the local log goes out of scope, or later kit calls would write
    // through a dangling pointer.
    RecordKitCalls(nullptr);
    return log;
}

KitCallLog TextCalls(int x, int y, const char* text, Color color) {
    // The 40 and 1 match what the tests hand their buttons and switches; a different value there
    // would need one here.
    return CallsOf([&] { CubeText::DrawString(x, y, text, color, 40, 1); });
}

// Order counts when logs are compared: ON's calls must come before OFF's.
KitCallLog Joined(KitCallLog first, const KitCallLog& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace

TEST(ButtonCUBE1, DrawsOnlyItsCaptionInTheColourOfItsState) {
    ButtonCUBE1 button("exit", 270, 400, 40, 1, Plain, Lit);
    const KitCallLog plain = CallsOf([&] { button.Draw(); });
    // Two empty logs would compare equal, so this keeps the next check meaningful.
    ASSERT_FALSE(plain.empty());
    EXPECT_EQ(plain, TextCalls(270, 400, "exit", Plain));

    button.SetHighlighted(true);
    EXPECT_EQ(CallsOf([&] { button.Draw(); }), TextCalls(270, 400, "exit", Lit));
}

// "ON" (80 wide) ends at centre - gap = 430; "OFF" starts at centre + gap = 470.
TEST(OnOffSwitch, LightsOneSideAndTogglingSwapsThem) {
    // ON's left edge is 450 - 20 - 80 = 350.
    OnOffSwitch toggle(450, 20, 100, 40, 1, Plain, Lit, true);
    const KitCallLog onLit =
        Joined(TextCalls(350, 100, "ON", Lit), TextCalls(470, 100, "OFF", Plain));
    const KitCallLog offLit =
        Joined(TextCalls(350, 100, "ON", Plain), TextCalls(470, 100, "OFF", Lit));

    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(CallsOf([&] { toggle.Draw(); }), onLit);
    toggle.Toggle();
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_EQ(CallsOf([&] { toggle.Draw(); }), offLit);
    toggle.Toggle();
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(CallsOf([&] { toggle.Draw(); }), onLit);
}

TEST(OnOffSwitch, BuiltOffLightsOff) {
    OnOffSwitch toggle(450, 20, 300, 40, 1, Plain, Lit, false);
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_EQ(CallsOf([&] { toggle.Draw(); }),
              Joined(TextCalls(350, 300, "ON", Plain), TextCalls(470, 300, "OFF", Lit)));
}
