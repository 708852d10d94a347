// What every kit must agree on, run against each kit that can run here: the same checks
// with the headless kit and with the SDL window, so the game behaves the same on both.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "app/KeyCodes.h"
#include "kits/conformance/KitUnderTest.h"
#include "platform/Canvas.h"
#include "platform/Kit.h"
#include "platform/KitHooks.h"
#include "support/TestWav.h"

namespace {

constexpr int ClockMask = 0x7FFFFFFF;

// Milliseconds from one clock reading to a later one, across the 31-bit wrap.
int ClockMsBetween(int earlier, int later) {
    return static_cast<int>(
        (static_cast<std::uint32_t>(later) - static_cast<std::uint32_t>(earlier)) & ClockMask);
}

// One kit for the whole run, started once as the game starts it. The close is checked last,
// since a window that is closing stays closing.
class KitConformance : public testing::Test {
protected:
    static void SetUpTestSuite() {
        std::printf("the %s kit\n", kit_under_test::Name());
        kit_under_test::Prepare();
        ChangeWindowMode(WindowedMode);
        SetWindowTitle("Vorblex kit conformance");
        initResult = InitKit();
        selectResult = initResult == 0 ? SelectBackBuffer(BackBuffer) : -1;
        std::random_device entropy;
        soundDir = std::filesystem::temp_directory_path() /
                   ("vorblex-kit-" + std::to_string(entropy()) + std::to_string(entropy()));
        std::filesystem::create_directories(soundDir);
    }

    static void TearDownTestSuite() {
        if (initResult == 0 && !ended) EndKit();
        std::filesystem::remove_all(soundDir);
    }

    void SetUp() override { ASSERT_EQ(initResult, 0) << "InitKit failed"; }

    static std::array<std::uint8_t, KeyCount> ReadKeysAfterPump() {
        EXPECT_EQ(PumpWindowMessages(), 0);
        std::array<std::uint8_t, KeyCount> keys{};
        EXPECT_EQ(ReadKeyboard(keys.data()), 0);
        return keys;
    }

    static inline int initResult = -1;
    static inline int selectResult = -1;
    static inline bool ended = false;
    static inline std::filesystem::path soundDir;
};

TEST_F(KitConformance, StartsAndSelectsTheBackBuffer) { EXPECT_EQ(selectResult, 0); }

TEST_F(KitConformance, ClockCountsForwardInThirtyOneBits) {
    constexpr int SleepMs = 20;
    const int before = MillisecondClock(0);
    Sleep(SleepMs);
    const int after = MillisecondClock(0);
    EXPECT_GE(before, 0);
    EXPECT_LE(before, ClockMask);
    EXPECT_GE(after, 0);
    EXPECT_LE(after, ClockMask);
    // At least the time slept: the frame pacing sleeps and then reads the clock.
    EXPECT_GE(ClockMsBetween(before, after), SleepMs);
    Sleep(0);
    Sleep(-5);
}

TEST_F(KitConformance, RandomUpToStaysInRangeAndReachesEveryValue) {
    struct Case {
        int n;
        int highest;  // the largest value the kit may give
    };
    constexpr int Draws = 2000;
    for (const Case& c : {Case{-3, 0}, Case{0, 0}, Case{1, 1}, Case{6, 6}, Case{1000, 1000}}) {
        SCOPED_TRACE("RandomUpTo(" + std::to_string(c.n) + ")");
        std::vector<int> seen(static_cast<std::size_t>(c.highest) + 1, 0);
        for (int i = 0; i < Draws; ++i) {
            const int value = RandomUpTo(c.n);
            ASSERT_GE(value, 0);
            ASSERT_LE(value, c.highest);
            ++seen[static_cast<std::size_t>(value)];
        }
        // The bag draws among at most seven: each of those values must come up.
        if (c.highest <= 6) {
            for (int value = 0; value <= c.highest; ++value) EXPECT_GT(seen[value], 0) << value;
        }
    }
}

TEST_F(KitConformance, MakeColorPacksAndClamps) {
    EXPECT_EQ(MakeColor(255, 128, 0), 0xFF8000u);
    EXPECT_EQ(MakeColor(-5, 300, 7), 0x00FF07u);
}

// Each row draws on a black canvas and names one pixel and the colour it must then have.
TEST_F(KitConformance, DrawingLandsOnTheCanvas) {
    const Color red = MakeColor(255, 0, 0), blue = MakeColor(0, 0, 255), black = 0;
    struct Case {
        const char* name;
        std::function<int()> draw;  // the sum of the operations' results
        int x, y;
        Color expected;
    };
    const auto filled = [=] { return DrawRect(10, 10, 20, 20, red, Filled); };
    const auto swapped = [=] { return DrawRect(20, 20, 10, 10, red, Filled); };
    const auto outline = [=] { return DrawRect(30, 30, 40, 40, blue, Outline); };
    const auto segment = [=] { return DrawSegment(50, 50, 60, 50, blue, 1); };
    const auto clipped = [=] { return DrawRect(630, 470, 700, 500, red, Filled); };
    const auto blended = [=] {
        return SetBlendAlpha(BlendOn, 128) +
               DrawRect(0, 100, 10, 110, MakeColor(255, 255, 255), Filled) +
               SetBlendAlpha(BlendOff, 0);
    };
    const auto clearUnderBlend = [=] {
        const int drawn = DrawRect(0, 0, ScreenWidth, ScreenHeight, red, Filled) +
                          SetBlendAlpha(BlendOn, 10) + ClearBackBuffer();
        return drawn + SetBlendAlpha(BlendOff, 0);
    };
    const std::vector<Case> cases{
        {"filled, first corner", filled, 10, 10, red},
        {"filled, last pixel inside", filled, 19, 19, red},
        {"filled, far corner left out", filled, 20, 20, black},
        {"filled, corners swapped", swapped, 10, 10, red},
        {"outline, edge", outline, 39, 35, blue},
        {"outline, inside", outline, 35, 35, black},
        {"segment, start", segment, 50, 50, blue},
        {"segment, end left out", segment, 60, 50, black},
        {"clipped at the screen's corner", clipped, 639, 479, red},
        {"blend at 128 over black", blended, 5, 105, MakeColor(128, 128, 128)},
        {"clear ignores the blend", clearUnderBlend, 320, 240, black},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(ClearBackBuffer(), 0);
        EXPECT_EQ(c.draw(), 0);
        EXPECT_EQ(TheCanvas().Pixel(c.x, c.y), c.expected);
    }
}

TEST_F(KitConformance, PumpAndPresentReportAnOpenWindow) {
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(PumpWindowMessages(), 0);
        EXPECT_EQ(ClearBackBuffer(), 0);
        EXPECT_EQ(PresentFrame(), 0);
    }
}

TEST_F(KitConformance, ReadKeyboardShowsTheKeysHeldDown) {
    std::array<std::uint8_t, KeyCount + 1> guarded{};
    guarded[KeyCount] = 0xA5;
    kit_under_test::PressKey(KeyLeft);
    EXPECT_EQ(PumpWindowMessages(), 0);
    EXPECT_EQ(ReadKeyboard(guarded.data()), 0);
    EXPECT_EQ(guarded[KeyCount], 0xA5) << "ReadKeyboard wrote past its 256 bytes";
    for (int code = 0; code < KeyCount; ++code) {
        EXPECT_EQ(guarded[code], code == KeyLeft ? 1 : 0) << "key code " << code;
    }
    EXPECT_EQ(ReadKeysAfterPump()[KeyLeft], 1) << "a held key reads 1 at every read";
    kit_under_test::ReleaseKey(KeyLeft);
    EXPECT_EQ(ReadKeysAfterPump()[KeyLeft], 0);
}

TEST_F(KitConformance, ReadKeyboardLatchesATapWithinAFrame) {
    if (!kit_under_test::SeesTapsWithinAFrame()) GTEST_SKIP() << "no taps shorter than a frame";
    kit_under_test::PressKey(KeyZ);
    kit_under_test::ReleaseKey(KeyZ);
    EXPECT_EQ(ReadKeysAfterPump()[KeyZ], 1) << "the tap is seen once";
    EXPECT_EQ(ReadKeysAfterPump()[KeyZ], 0) << "and only once";
}

TEST_F(KitConformance, SoundOperationsRefuseBadHandles) {
    for (int handle : {-1, -2, 1000, std::numeric_limits<int>::min()}) {
        SCOPED_TRACE("handle " + std::to_string(handle));
        EXPECT_EQ(IsSoundPlaying(handle), -1);
        EXPECT_EQ(StartSound(handle, 1, 1), -1);
    }
}

TEST_F(KitConformance, LoadSoundRefusesWhatItCannotPlay) {
    const std::filesystem::path text = soundDir / "not-a-sound.wav";
    std::ofstream(text) << "this is not a WAV file\n";
    const std::filesystem::path missing = soundDir / "missing.wav";
    // A data chunk that claims only a little more than the file holds is as much a lie as a
    // large one: no slack is allowed.
    const std::filesystem::path twoBytesShort = soundDir / "two-bytes-short.wav";
    WriteTestWav(twoBytesShort, 8000, 402, 400);
    for (const std::string& path :
         {missing.string(), soundDir.string(), text.string(), twoBytesShort.string()}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(LoadSound(path.c_str(), 3, NoSoundOption), -1);
    }
}

// Whatever number of buffers is asked for (it is clamped to 1..MaxSoundBuffers), the sound
// loads, plays when started and falls silent after its length.
TEST_F(KitConformance, ALoadedSoundPlaysAndFallsSilent) {
    constexpr std::uint32_t RateHz = 8000;
    constexpr std::uint32_t HalfSecondBytes = RateHz / 2;
    constexpr int PollMs = 10;
    constexpr int MaxPolls = 1000;
    const std::filesystem::path clip = soundDir / "clip.wav";
    WriteTestWav(clip, RateHz, HalfSecondBytes, HalfSecondBytes);
    for (const int buffers : {0, 3, MaxSoundBuffers + 1}) {
        SCOPED_TRACE("buffers " + std::to_string(buffers));
        const int handle = LoadSound(clip.string().c_str(), buffers, NoSoundOption);
        ASSERT_GE(handle, 0);
        EXPECT_EQ(IsSoundPlaying(handle + 1), -1) << "only the handles given are valid";
        EXPECT_EQ(IsSoundPlaying(handle), 0) << "loading does not start it";
        EXPECT_EQ(StartSound(handle, 1, 1), 0);
        EXPECT_EQ(IsSoundPlaying(handle), 1);
        int polls = 0;
        while (IsSoundPlaying(handle) == 1 && polls < MaxPolls) {
            Sleep(PollMs);
            ++polls;
        }
        EXPECT_EQ(IsSoundPlaying(handle), 0) << "still playing after " << polls * PollMs << " ms";
    }
}

// The hooks a recorder or a playback attaches (platform/KitHooks.h) are called at the same
// points on every kit: the keyboard hook changes the snapshot the game gets, and the chance
// hook sees each draw with the kit's own value and decides what the game gets. Detached, they
// change nothing. The test's hooks run after any the kit under test attached itself.
TEST_F(KitConformance, HooksSteerTheKeysAndChanceTheGameGets) {
    const KitHooks before = AttachedKitHooks();
    std::vector<std::pair<int, int>> draws;
    KitHooks hooks = before;
    hooks.keyboardRead = [before](std::uint8_t* keys) {
        if (before.keyboardRead) before.keyboardRead(keys);
        keys[KeyC] = 1;
    };
    hooks.randomDrawn = [&draws](int n, int value) {
        draws.emplace_back(n, value);
        return n;
    };
    AttachKitHooks(hooks);
    const std::array<std::uint8_t, KeyCount> steered = ReadKeysAfterPump();
    const int drawn = RandomUpTo(6);
    AttachKitHooks(before);

    EXPECT_EQ(steered[KeyC], 1) << "the hook's key reaches the game";
    EXPECT_EQ(drawn, 6) << "the game gets the hook's draw";
    ASSERT_EQ(draws.size(), 1U);
    EXPECT_EQ(draws[0].first, 6);
    EXPECT_GE(draws[0].second, 0);
    EXPECT_LE(draws[0].second, 6);
    EXPECT_EQ(ReadKeysAfterPump()[KeyC], 0) << "detached, the keys are the player's again";
}

// The pass hook is asked once at the head of every pass, in PumpWindowMessages, and true ends
// the game there as a closed window does. Last but the close: a window may stay closing.
TEST_F(KitConformance, PassHookEndsTheGameAtTheHeadOfAPass) {
    const KitHooks before = AttachedKitHooks();
    int asked = 0;
    KitHooks hooks = before;
    hooks.passBegins = [&asked] { return ++asked == 2; };
    AttachKitHooks(hooks);
    const int first = PumpWindowMessages();
    const int second = PumpWindowMessages();
    AttachKitHooks(before);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(asked, 2);
    EXPECT_NE(second, 0) << "the hook's true ends the game";
}

TEST_F(KitConformance, PumpReportsTheCloseFromThenOn) {
    kit_under_test::CloseWindow();
    EXPECT_EQ(PumpWindowMessages(), 1);
    EXPECT_EQ(PumpWindowMessages(), 1);
}

TEST_F(KitConformance, EndKitShutsItDown) {
    EXPECT_EQ(EndKit(), 0);
    ended = true;
}

}  // namespace
