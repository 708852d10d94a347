// The scripted keyboard: each frame sees the keys of the last change at or before it.
#include <gtest/gtest.h>

#include "app/KeyCodes.h"
#include "replay-format/KeyTimeline.h"

namespace {

// Builds a timeline from a full keyboard state, a list of key codes and an all-up state, then asks
// for frames before, on, between and long after those changes.
TEST(KeyTimeline, EachFrameSeesTheLastChangeAtOrBeforeIt) {
    KeyTimeline timeline;
    KeyboardState left{};
    left[KeyLeft] = 1;
    timeline.Add(3, left);
    // KeyZ is listed twice, yet frame 7 must show it simply down, with Left released because a
    // change replaces the whole state.
    const std::uint8_t zAndX[] = {KeyZ, KeyX, KeyZ};
    timeline.Add(7, zAndX);
    timeline.Add(9, KeyboardState{});
    struct Case {
        int frame;
        std::vector<int> down;
    };
    const Case cases[] = {
        {-1, {}},          {0, {}},           {2, {}}, {3, {KeyLeft}},  {6, {KeyLeft}},
        {7, {KeyZ, KeyX}}, {8, {KeyZ, KeyX}}, {9, {}}, {1'000'000, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        KeyboardState expected{};
        for (int key : c.down) expected[static_cast<std::size_t>(key)] = 1;
        EXPECT_EQ(timeline.KeysDownIn(c.frame), expected);
    }
    EXPECT_EQ(timeline.Size(), 3u);
    EXPECT_EQ(timeline.FrameAt(1), 7);
}

}  // namespace
