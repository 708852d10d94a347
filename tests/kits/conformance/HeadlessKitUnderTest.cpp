// The headless kit in the conformance test: keys and the close come from the test, as a live
// player's would.
#include <algorithm>
#include <cstdint>

#include "kits/conformance/KitUnderTest.h"
#include "kits/headless/HeadlessKit.h"
#include "platform/KitHooks.h"

namespace {
KeyboardState playerKeys{};
}

namespace kit_under_test {

const char* Name() { return "headless"; }

void Prepare() {
    constexpr int LongEnoughFrames = 1'000'000;
    HeadlessSetup setup;
    setup.frames = LongEnoughFrames;
    // A few milliseconds before the wrap, so the clock check also crosses it.
    setup.clockStartMs = 0x7FFFFFFF - 5;
    SetUpHeadless(std::move(setup));
    KitHooks hooks;
    hooks.keyboardRead = [](std::uint8_t* keys) {
        std::copy(playerKeys.begin(), playerKeys.end(), keys);
    };
    AttachKitHooks(std::move(hooks));
}

void PressKey(int code) { playerKeys[code] = 1; }
void ReleaseKey(int code) { playerKeys[code] = 0; }
bool SeesTapsWithinAFrame() { return false; }
void CloseWindow() { CloseHeadlessWindow(); }

}  // namespace kit_under_test
