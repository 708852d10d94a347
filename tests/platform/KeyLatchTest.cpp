// The keyboard snapshot latched from key events: no press between two reads is ever lost.
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>

#include "app/KeyCodes.h"
#include "platform/KeyLatch.h"

namespace {

// Plays events on Z: "+" it goes down, "-" it comes up, "|" the game reads the keyboard.
// Returns what each read saw of Z, "1" down or "0" up.
std::string ReadsOfZ(const std::string& events) {
    KeyLatch latch;
    std::string seen;
    for (const char event : events) {
        if (event == '+') latch.Press(KeyZ);
        if (event == '-') latch.Release(KeyZ);
        if (event == '|') {
            std::array<std::uint8_t, KeyCount> keys{};
            latch.TakeSnapshot(keys.data());
            seen += keys[KeyZ] == 1 ? '1' : '0';
        }
    }
    return seen;
}

}  // namespace

TEST(KeyLatch, ReadsSeeEveryPress) {
    struct Row {
        const char* name;
        const char* events;
        const char* seen;
    };
    const Row rows[] = {
        {"untouched", "||", "00"},
        {"held over several reads", "+|||-|", "1110"},
        {"tap between two reads", "|+-||", "010"},
        {"two taps between two reads", "+-+-||", "10"},
        {"released and pressed again between reads", "+|-+|-|", "110"},
        {"release with no press", "-|", "0"},
        {"repeated down events while held", "++|+|-|", "110"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ReadsOfZ(row.events), row.seen);
    }
}

TEST(KeyLatch, KeysAreIndependentAndUnknownCodesAreDropped) {
    KeyLatch latch;
    latch.Press(KeyLeft);
    latch.Press(KeyDown);
    latch.Release(KeyDown);
    latch.Press(0);
    latch.Press(-1);
    latch.Press(KeyCount);
    std::array<std::uint8_t, KeyCount> keys{};
    latch.TakeSnapshot(keys.data());
    for (int code = 0; code < KeyCount; ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(keys[code], code == KeyLeft || code == KeyDown ? 1 : 0);
    }
}
