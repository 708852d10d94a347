// The keyboard and gamepads share one key state: a key is down while any control holds it.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/KeyCodes.h"
#include "platform/KeyHolders.h"

namespace {

constexpr int Pad = 0;
constexpr int OtherPad = 1;
constexpr KeyInput LeftKey{KeyboardDevice, 80};
constexpr KeyInput PadDpad{Pad, 13};
constexpr KeyInput PadStick{Pad, 21};
constexpr KeyInput OtherPadDpad{OtherPad, 13};

// Plays two-character events and returns what each read "|" saw of Left, "1" down or "0" up.
// "K+" "K-": the keyboard's Left key down and up; "D+" "D-": the first gamepad's D-pad left;
// "S+" "S>" "S-": its stick left, right, centred; "O+" "O-": a second gamepad's D-pad left;
// "U ": the first gamepad unplugged.
std::string ReadsOfLeft(const std::string& events) {
    KeyHolders holders;
    std::string seen;
    for (std::size_t at = 0; at < events.size();) {
        if (events[at] == '|') {
            std::array<std::uint8_t, KeyCount> keys{};
            holders.TakeSnapshot(keys.data());
            seen += keys[KeyLeft] == 1 ? '1' : '0';
            ++at;
            continue;
        }
        const std::string event = events.substr(at, 2);
        at += 2;
        const int left = event[1] == '-' ? 0 : KeyLeft;
        if (event[0] == 'K') holders.Hold(LeftKey, left);
        if (event[0] == 'D') holders.Hold(PadDpad, left);
        if (event[0] == 'O') holders.Hold(OtherPadDpad, left);
        if (event[0] == 'S') holders.Hold(PadStick, event[1] == '>' ? KeyRight : left);
        if (event[0] == 'U') holders.ReleaseDevice(Pad);
    }
    return seen;
}

}  // namespace

TEST(KeyHolders, AKeyIsDownWhileAnyControlHoldsIt) {
    struct Row {
        const char* name;
        const char* events;
        const char* seen;
    };
    const Row rows[] = {
        {"keyboard alone", "K+||K-|", "110"},
        {"gamepad alone", "D+||D-|", "110"},
        {"keyboard let go while the gamepad holds", "K+|D+|K-|D-|", "1110"},
        {"two controls of one gamepad", "D+S+|D-|S-|", "110"},
        {"two gamepads", "D+|O+|D-|O-|", "1110"},
        {"gamepad tap between reads", "|D+D-||", "010"},
        {"tap on the gamepad while the keyboard holds", "K+|D+D-|K-|", "110"},
        {"the same control said twice", "D+D+|D-|", "10"},
        {"let go of a control that held nothing", "D-|", "0"},
        {"stick moved from left to right", "S+|S>|S-|", "100"},
        {"unplugged while held", "D+S+|U |", "10"},
        {"unplugged while the keyboard holds", "K+D+|U |K-|", "110"},
        {"unplugged gamepad's tap still seen once", "|D+U ||", "010"},
        {"another gamepad unplugged", "O+|U |O-|", "110"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ReadsOfLeft(row.events), row.seen);
    }
}

TEST(KeyHolders, CodesOutsideTheKeyboardAreDropped) {
    KeyHolders holders;
    holders.Hold({Pad, 1}, -1);
    holders.Hold({Pad, 2}, KeyCount);
    holders.Hold({Pad, 3}, KeyZ);
    std::array<std::uint8_t, KeyCount> keys{};
    holders.TakeSnapshot(keys.data());
    for (int code = 0; code < KeyCount; ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(keys[code], code == KeyZ ? 1 : 0);
    }
}
