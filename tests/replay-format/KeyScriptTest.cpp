// Key scripts come from outside the game: good ones are read exactly, bad ones are refused
// with the line that is wrong.
#include <gtest/gtest.h>

#include "app/KeyCodes.h"
#include "replay-format/KeyScript.h"

namespace {

TEST(KeyScript, ReadsFramesKeysCommentsAndBlankLines) {
    const char* script =
        "# start on the title\n"
        "\n"
        "0 Enter   # confirm\n"
        "  5\tLeft Down 46\r\n"
        "9\n";
    KeyTimeline changes;
    KeyScriptError error;
    ASSERT_TRUE(ParseKeyScript(script, changes, error)) << error.message;
    // Five lines give three changes, since the comment line and the blank one add none. The
    // assertion ends the test here on another count, before the indexed reads below.
    ASSERT_EQ(changes.Size(), 3u);
    EXPECT_EQ(changes.FrameAt(0), 0);
    EXPECT_EQ(changes.KeysAt(0)[KeyEnter], 1);
    EXPECT_EQ(changes.FrameAt(1), 5);
    EXPECT_EQ(changes.KeysAt(1)[KeyLeft], 1);
    EXPECT_EQ(changes.KeysAt(1)[KeyDown], 1);
    // The script gives this key as the bare scan code 46, mixed with names on one line.
    EXPECT_EQ(changes.KeysAt(1)[KeyC], 1);
    // Each line lists the whole set of keys held from its frame on, so Enter, absent at frame 5,
    // counts as released.
    EXPECT_EQ(changes.KeysAt(1)[KeyEnter], 0);
    // A frame number with no keys releases everything.
    EXPECT_EQ(changes.KeysAt(2), KeyboardState{});
}

TEST(KeyScript, KnowsEveryKeyNameAndAnyScanCode) {
    const std::pair<const char*, int> names[] = {
        {"Escape", KeyEscape},
        {"Enter", KeyEnter},
        {"KeypadEnter", KeyKeypadEnter},
        {"Z", KeyZ},
        {"X", KeyX},
        {"C", KeyC},
        {"Up", KeyUp},
        {"Down", KeyDown},
        {"Left", KeyLeft},
        {"Right", KeyRight},
        {"0", 0},
        {"255", 255},
    };
    for (const auto& [name, code] : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(KeyCodeFromName(name), code);
    }
}

TEST(KeyScript, RefusesBadLinesWithTheirLineNumber) {
    struct Case {
        const char* script;
        int line;
    };
    const Case cases[] = {
        {"0 Enter\nfive Left\n", 2},
        {"0 Jump\n", 1},
        {"0\n\n# fine\n3 256\n", 4},
        {"3 Left\n3 Right\n", 2},
        {"7 Left\n2 Right\n", 2},
        {"-1 Left\n", 1},
        {"1 left\n", 1},
        {"1 +5\n", 1},
        {"99999999999999999999 Left\n", 1},
        {"1 Left\n2 Enter\x01\n", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // Fresh for each case, so no line number or message carries over from the one before.
        KeyTimeline changes;
        KeyScriptError error;
        EXPECT_FALSE(ParseKeyScript(c.script, changes, error));
        EXPECT_EQ(error.line, c.line);
        EXPECT_FALSE(error.message.empty());
    }
}

}  // namespace
