// The parts of the web kit that need no browser: key names, the clock's wrap and the time the
// player was away, the pixel order a page shows and which frames it is shown again, the
// gamepad's keys, and how long a clip's buffers play.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/KeyCodes.h"
#include "kits/web/ClipVoices.h"
#include "kits/web/FrameMemory.h"
#include "kits/web/MonotonicClock.h"
#include "kits/web/PlayClock.h"
#include "kits/web/RgbaPixels.h"
#include "kits/web/StandardPadButtons.h"
#include "platform/GameKeys.h"
#include "platform/KeyPositions.h"
#include "platform/StickDirection.h"
#include "support/TestFiles.h"

TEST(WebKeyCodes, PhysicalKeysGiveTheDesktopsCodes) {
    struct Row {
        const char* webCode;
        int code;
    };
    const Row rows[] = {
        {"Escape", KeyEscape},
        {"Enter", KeyEnter},
        {"NumpadEnter", KeyKeypadEnter},
        {"KeyZ", KeyZ},
        {"KeyX", KeyX},
        {"KeyC", KeyC},
        {"ArrowUp", KeyUp},
        {"ArrowLeft", KeyLeft},
        {"ArrowRight", KeyRight},
        {"ArrowDown", KeyDown},
        // By position, not by letter: the key right of Tab is KeyQ on every layout.
        {"KeyQ", 16},
        {"KeyA", 30},
        {"Digit1", 2},
        {"Space", 57},
        {"ShiftLeft", 42},
        {"ShiftRight", 54},
        {"ControlRight", 157},
        {"IntlBackslash", 86},
        {"Numpad7", 71},
        {"Home", 199},
        {"NumpadDivide", 181},
        // Keys beyond a 105-key keyboard, and names that are not key codes, give no key.
        {"AudioVolumeMute", 0},
        {"F13", 0},
        {"", 0},
        {"keyz", 0},
        {"KeyZ ", 0},
        {"z", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.webCode);
        EXPECT_EQ(KeyCodeOfWebCode(row.webCode), row.code);
    }
}

// Both names of every row lead to the same code, so the page and the window agree on every
// key of the keyboard, not only on the game's.
TEST(WebKeyCodes, EveryRowIsFoundByBothItsNames) {
    std::set<int> codes;
    for (const KeyPosition& key : KeyPositions) {
        SCOPED_TRACE(std::string(key.webCode));
        EXPECT_EQ(KeyCodeOfWebCode(key.webCode), key.code);
        EXPECT_EQ(KeyCodeOfUsbUsage(key.usbUsage), key.code);
        codes.insert(key.code);
    }
    EXPECT_EQ(codes.size(), KeyPositions.size());
}

TEST(WebClock, WholeMillisecondsInThirtyOneBits) {
    constexpr double Wrap = 2147483648.0;  // 2^31 ms, about 24.8 days
    struct Row {
        const char* name;
        double monotonicMs;
        int clockMs;
    };
    const Row rows[] = {
        {"page load", 0.0, 0},
        {"fractions are cut, not rounded", 16.999, 16},
        {"an ordinary reading", 123456.5, 123456},
        {"the last millisecond before the wrap", Wrap - 0.5, 2147483647},
        {"the wrap itself", Wrap, 0},
        {"just after the wrap", Wrap + 17.25, 17},
        {"after several wraps", 3 * Wrap + 1000.0, 1000},
        {"a reading before the origin", -5.0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ThirtyOneBitMs(row.monotonicMs), row.clockMs);
    }
}

TEST(WebCanvas, PixelsBecomeOpaqueRgbaBytes) {
    const std::array<Color, 4> pixels{0x00FF8000u, 0x00000000u, 0x00FFFFFFu, 0xAB123456u};
    std::array<std::uint8_t, 16> rgba{};
    ToRgbaBytes(pixels.data(), rgba.data(), pixels.size());
    const std::array<std::uint8_t, 16> expected{
        0xFF, 0x80, 0x00, 0xFF,  // orange
        0x00, 0x00, 0x00, 0xFF,  // black
        0xFF, 0xFF, 0xFF, 0xFF,  // white
        0x12, 0x34, 0x56, 0xFF,  // a stray top byte never reaches the page
    };
    EXPECT_EQ(rgba, expected);
}

// The page keeps the game's keys (and Space) from scrolling it or acting as shortcuts: its list
// must name exactly the keys of the one key table, or a game key would scroll the page.
TEST(WebKeyCodes, ThePageKeepsExactlyTheGamesKeysFromTheBrowser) {
    const std::string library = ReadTestFile(VORBLEX_SOURCE_DIR "/src/kits/web/page/page-keys.js");
    std::smatch list;
    ASSERT_TRUE(std::regex_search(library, list,
                                  std::regex(R"(KeptFromBrowser = new Set\(\[([^\]]*)\]\))")));
    std::set<std::string> kept;
    const std::string names = list[1];
    const std::regex quoted("'([A-Za-z0-9]+)'");
    for (auto it = std::sregex_iterator(names.begin(), names.end(), quoted);
         it != std::sregex_iterator(); ++it) {
        kept.insert((*it)[1]);
    }
    std::set<std::string> wanted{"Space"};
    for (const GameKey& key : GameKeys) wanted.insert(std::string(key.webCode));
    EXPECT_EQ(kept, wanted);
}

TEST(WebSound, AClipPlaysForItsLengthOnEachBufferInTurn) {
    ClipVoices clip(3, 500.0);
    EXPECT_FALSE(clip.IsPlaying(0.0));
    EXPECT_EQ(clip.Start(1000.0), 0);
    EXPECT_TRUE(clip.IsPlaying(1000.0));
    EXPECT_TRUE(clip.IsPlaying(1499.9));
    EXPECT_FALSE(clip.IsPlaying(1500.0));

    // Overlapping starts take the next buffers; the clip plays until the last of them ends.
    EXPECT_EQ(clip.Start(2000.0), 1);
    EXPECT_EQ(clip.Start(2300.0), 2);
    EXPECT_TRUE(clip.IsPlaying(2700.0));
    EXPECT_FALSE(clip.IsPlaying(2800.0));
    EXPECT_EQ(clip.Start(3000.0), 0);
}

TEST(WebSound, BufferCountIsKeptInBounds) {
    struct Row {
        int asked;
        int kept;
    };
    for (const Row row : {Row{3, 3}, Row{0, 1}, Row{-2, 1}, Row{100, 8}}) {
        SCOPED_TRACE(row.asked);
        EXPECT_EQ(ClipVoices(row.asked, 100.0).Buffers(), row.kept);
    }
}

// The game's clock stands still while the player is away and goes on from where it stood.
TEST(WebClock, TimeAwayIsLeftOut) {
    PlayClock clock;
    EXPECT_EQ(clock.PlayMs(1000.0), 1000.0);
    clock.GoAway(1000.0);
    EXPECT_TRUE(clock.IsAway());
    EXPECT_EQ(clock.PlayMs(5000.0), 1000.0);
    // Going away again while away changes nothing: the stretch began at the first.
    clock.GoAway(3000.0);
    clock.ComeBack(6000.0);
    EXPECT_FALSE(clock.IsAway());
    EXPECT_EQ(clock.PlayMs(6000.0), 1000.0);
    EXPECT_EQ(clock.PlayMs(6016.5), 1016.5);
    // A second stretch away adds to the first; coming back twice counts once.
    clock.GoAway(7000.0);
    clock.ComeBack(7500.0);
    clock.ComeBack(9000.0);
    EXPECT_EQ(clock.PlayMs(10000.0), 10000.0 - 5000.0 - 500.0);
    EXPECT_EQ(clock.StretchesAway(), 2);
}

TEST(WebCanvas, OnlyAChangedFrameIsShownAgain) {
    auto pixels = std::make_unique<std::array<Color, FrameMemory::PixelCount>>();
    auto memory = std::make_unique<FrameMemory>();
    EXPECT_TRUE(memory->Changed(pixels->data())) << "the first frame is always shown";
    EXPECT_FALSE(memory->Changed(pixels->data()));
    // Pixels at either half of a compared word, and the very last pixel.
    for (const std::size_t at : {std::size_t{0}, std::size_t{1}, FrameMemory::PixelCount - 1}) {
        SCOPED_TRACE(at);
        (*pixels)[at] ^= 1;
        EXPECT_TRUE(memory->Changed(pixels->data()));
        EXPECT_FALSE(memory->Changed(pixels->data()));
    }
}

// Only the rows from the first to the last that changed are handed to the page again.
TEST(WebCanvas, OnlyTheChangedRowsAreShownAgain) {
    struct Row {
        const char* name;
        std::vector<int> changedRows;
        int first;
        int count;
    };
    const Row rows[] = {
        {"nothing changed", {}, 0, 0},
        {"the top row", {0}, 0, 1},
        {"the bottom row", {ScreenHeight - 1}, ScreenHeight - 1, 1},
        {"two rows apart, and all between", {100, 300}, 100, 201},
    };
    auto pixels = std::make_unique<std::array<Color, FrameMemory::PixelCount>>();
    auto memory = std::make_unique<FrameMemory>();
    const RowSpan whole = memory->ChangedRows(pixels->data());
    EXPECT_EQ(whole.first, 0);
    EXPECT_EQ(whole.count, ScreenHeight) << "the first frame is shown whole";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (const int changed : row.changedRows) {
            (*pixels)[static_cast<std::size_t>(changed) * ScreenWidth + ScreenWidth / 2] ^= 1;
        }
        const RowSpan span = memory->ChangedRows(pixels->data());
        EXPECT_EQ(span.first, row.first);
        EXPECT_EQ(span.count, row.count);
        EXPECT_EQ(memory->ChangedRows(pixels->data()).count, 0) << "the rows are remembered";
    }
}

// The browser's standard layout gives the same keys as the desktop's gamepads.
TEST(WebGamepad, StandardButtonsGiveTheDesktopsKeys) {
    struct Row {
        const char* name;
        int button;
        int code;
    };
    const Row rows[] = {
        {"A", 0, KeyX},
        {"B", 1, KeyZ},
        {"X", 2, 0},
        {"Y", 3, 0},
        {"left shoulder", 4, KeyC},
        {"right shoulder", 5, KeyC},
        {"left trigger", 6, 0},
        {"Back", 8, KeyEscape},
        {"Start", 9, KeyEnter},
        {"D-pad up", 12, KeyUp},
        {"D-pad down", 13, KeyDown},
        {"D-pad left", 14, KeyLeft},
        {"D-pad right", 15, KeyRight},
        {"Home", 16, 0},
        {"beyond the layout", 31, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(KeyCodeOfStandardButton(row.button), row.code);
    }
}

// The stick's thresholds are the desktop's, on SDL's scale: half way takes a direction.
TEST(WebGamepad, StickAxesComeOnTheDesktopsScale) {
    struct Row {
        double axis;
        int reach;
    };
    for (const Row row : {Row{0.0, 0}, Row{1.0, 32767}, Row{-1.0, -32767}, Row{0.5, 16384},
                          Row{1.5, 32767}, Row{-7.0, -32767}, Row{std::nan(""), 0}}) {
        SCOPED_TRACE(row.axis);
        EXPECT_EQ(StickAxisOnDesktopScale(row.axis), row.reach);
    }
    EXPECT_EQ(NextStickDirection(StickDirection::None, StickAxisOnDesktopScale(0.5), 0),
              StickDirection::Right);
    EXPECT_EQ(NextStickDirection(StickDirection::None, StickAxisOnDesktopScale(0.45), 0),
              StickDirection::None);
    EXPECT_EQ(KeyCodeOfStick(StickDirection::Up), KeyUp);
}

// The clip is decoded while the game runs: a start before its length is known plays nothing.
TEST(WebSound, AClipLoadingInTheBackgroundIsSilentUntilItsLengthIsKnown) {
    ClipVoices clip(3, 0.0);
    clip.Start(1000.0);
    EXPECT_FALSE(clip.IsPlaying(1000.0));
    clip.SetLength(500.0);
    clip.Start(2000.0);
    EXPECT_TRUE(clip.IsPlaying(2400.0));
    EXPECT_FALSE(clip.IsPlaying(2500.0));
}
