// Gamepads through the real window kit: SDL's virtual joystick stands in for a gamepad, and
// what the game would read comes from the kit's own PumpWindowMessages and ReadKeyboard.
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "kits/sdl/SdlGamepads.h"
#include "platform/Kit.h"

namespace {

// Drives the kit's gamepad support from end to end: a test sets buttons or axes on a virtual
// joystick, and ReadFrame then pumps the kit once and returns the key snapshot that the checks
// look at. The fixture attaches the device before each test and removes it afterwards, sharing the
// device index and the open joystick with its helpers. A state set on the joystick has to pass
// through a ReadFrame before the keys can show it, so the number of ReadFrame calls is the number
// of game frames a test plays.
constexpr int KeyEscape = 1, KeyEnter = 28, KeyZ = 44, KeyX = 45, KeyC = 46;
constexpr int KeyUp = 200, KeyLeft = 203, KeyRight = 205, KeyDown = 208;
// Marks a row whose button must leave the snapshot empty; it is turned into an empty list and not
// looked up as a code.
constexpr int NoKey = 0;

using Keys = std::array<std::uint8_t, KeyCount>;

// The key codes down in a snapshot, for readable failures.
std::vector<int> DownCodes(const Keys& keys) {
    // Codes come out in ascending order, so an expected list must be sorted too.
    std::vector<int> down;
    for (int code = 0; code < KeyCount; ++code) {
        if (keys[code] != 0) down.push_back(code);
    }
    return down;
}

class VirtualGamepad : public ::testing::Test {
protected:
    // OpenGamepads goes before the attach, so the kit is already listening when the device
    // appears. A failed ASSERT here skips the test body, but TearDown still runs.
    void SetUp() override {
        OpenGamepads();
        SDL_VirtualJoystickDesc description{};
        description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        // SDL gives a virtual device a controller mapping when it has this type. With the full
        // axis and button counts below, the SDL_CONTROLLER_ values serve directly as the
        // joystick's indices in SetButton and SetStick.
        description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        description.naxes = SDL_CONTROLLER_AXIS_MAX;
        description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        deviceIndex = SDL_JoystickAttachVirtualEx(&description);
        ASSERT_GE(deviceIndex, 0) << SDL_GetError();
        ASSERT_TRUE(SDL_IsGameController(deviceIndex));
        joystick = SDL_JoystickOpen(deviceIndex);
        ASSERT_NE(joystick, nullptr) << SDL_GetError();
        ReadFrame();  // the kit opens the gamepad it is told about
    }

    void TearDown() override {
        // The handle is null after Unplug, or when SetUp stopped before opening it.
        if (joystick != nullptr) SDL_JoystickClose(joystick);
        if (attached) SDL_JoystickDetachVirtual(deviceIndex);
        CloseGamepads();
        SDL_Quit();
    }

    // One frame of the game's input: the kit drains the events, the game reads the keys.
    Keys ReadFrame() {
        PumpWindowMessages();
        Keys keys{};
        ReadKeyboard(keys.data());
        return keys;
    }

    // A failed ASSERT leaves only this helper: the test is marked failed but carries on.
    void SetButton(SDL_GameControllerButton button, bool down) {
        ASSERT_EQ(SDL_JoystickSetVirtualButton(joystick, button, down ? 1 : 0), 0);
    }

    void SetStick(int x, int y) {
        ASSERT_EQ(SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, x), 0);
        ASSERT_EQ(SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, y), 0);
    }

    void Unplug() {
        SDL_JoystickClose(joystick);
        joystick = nullptr;
        // If the detach fails, the ASSERT returns with attached still true, and TearDown tries
        // again.
        ASSERT_EQ(SDL_JoystickDetachVirtual(deviceIndex), 0);
        attached = false;
    }

    int deviceIndex = -1;
    bool attached = true;
    SDL_Joystick* joystick = nullptr;
};

}  // namespace

TEST_F(VirtualGamepad, EachButtonReachesTheGameAsItsKey) {
    struct Row {
        const char* name;
        SDL_GameControllerButton button;
        int code;
    };
    const Row rows[] = {
        {"D-pad up", SDL_CONTROLLER_BUTTON_DPAD_UP, KeyUp},
        {"D-pad down", SDL_CONTROLLER_BUTTON_DPAD_DOWN, KeyDown},
        {"D-pad left", SDL_CONTROLLER_BUTTON_DPAD_LEFT, KeyLeft},
        {"D-pad right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT, KeyRight},
        {"A turns clockwise", SDL_CONTROLLER_BUTTON_A, KeyX},
        {"B turns counter-clockwise", SDL_CONTROLLER_BUTTON_B, KeyZ},
        {"left shoulder holds", SDL_CONTROLLER_BUTTON_LEFTSHOULDER, KeyC},
        {"right shoulder holds", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, KeyC},
        {"Start", SDL_CONTROLLER_BUTTON_START, KeyEnter},
        {"Back", SDL_CONTROLLER_BUTTON_BACK, KeyEscape},
        {"X does nothing", SDL_CONTROLLER_BUTTON_X, NoKey},
        {"Y does nothing", SDL_CONTROLLER_BUTTON_Y, NoKey},
        {"the left stick's click does nothing", SDL_CONTROLLER_BUTTON_LEFTSTICK, NoKey},
    };
    const std::vector<int> none;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<int> expected = row.code == NoKey ? none : std::vector<int>{row.code};
        SetButton(row.button, true);
        EXPECT_EQ(DownCodes(ReadFrame()), expected) << "pressed";
        // No new event arrives for this frame, so the key must stay down from remembered state.
        EXPECT_EQ(DownCodes(ReadFrame()), expected) << "held";
        SetButton(row.button, false);
        EXPECT_EQ(DownCodes(ReadFrame()), none) << "released";
    }
}

// Two buttons share KeyC, so letting go of one must not lift the key while the other is still
// down.
TEST_F(VirtualGamepad, BothShouldersHoldOneKeyUntilBothAreUp) {
    SetButton(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true);
    SetButton(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
    EXPECT_EQ(ReadFrame()[KeyC], 1);
    SetButton(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, false);
    EXPECT_EQ(ReadFrame()[KeyC], 1);
    SetButton(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, false);
    EXPECT_EQ(ReadFrame()[KeyC], 0);
}

TEST_F(VirtualGamepad, APressShorterThanAFrameCountsOnce) {
    // Down and up both reach SDL's queue before the game's next frame drains it.
    SetButton(SDL_CONTROLLER_BUTTON_A, true);
    // Makes SDL sample the virtual device while the button is down; without this the second
    // SetButton would overwrite the first, and no press would be queued.
    SDL_PumpEvents();
    SetButton(SDL_CONTROLLER_BUTTON_A, false);
    SDL_PumpEvents();
    std::string seen;
    for (int frame = 0; frame < 3; ++frame) seen += ReadFrame()[KeyX] != 0 ? '1' : '0';
    EXPECT_EQ(seen, "100");
}

TEST_F(VirtualGamepad, StickIsTheArrowsWithoutChatter) {
    struct Row {
        const char* name;
        std::vector<std::pair<int, int>> path;
        int code;
        const char* seen;  // the code's state at each frame
    };
    // Together the rows bracket two thresholds: a direction is taken between 15'500 and 16'500,
    // and once held it lasts at 15'000 but is gone at 9'500. The diagonal row watches KeyUp, which
    // must stay up even when y outgrows x in the last step.
    const Row rows[] = {
        {"pushed left and back", {{-30'000, 0}, {-30'000, 0}, {0, 0}}, KeyLeft, "110"},
        {"pushed down", {{0, 32'767}, {0, 0}}, KeyDown, "10"},
        {"noise at the dead zone's edge",
         {{-15'500, 0}, {-16'500, 0}, {-15'500, 0}, {-16'500, 0}, {-15'000, 0}, {0, 0}},
         KeyLeft,
         "011110"},
        {"noise at the let-go mark",
         {{-20'000, 0}, {-9'500, 0}, {-10'500, 0}, {-9'500, 0}},
         KeyLeft,
         "1000"},
        {"resting on the diagonal keeps left",
         {{-30'000, 0}, {-23'000, -23'000}, {-23'500, -22'500}, {-22'500, -23'500}},
         KeyUp,
         "0000"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string seen;
        for (const auto& [x, y] : row.path) {
            SetStick(x, y);
            seen += ReadFrame()[row.code] != 0 ? '1' : '0';
        }
        EXPECT_EQ(seen, row.seen);
        // Some paths end off centre, the diagonal one at -22'500, -23'500; centring the stick for
        // a frame keeps a held direction out of the next row.
        SetStick(0, 0);
        ReadFrame();
    }
}

TEST_F(VirtualGamepad, UnpluggingLetsGoOfItsKeys) {
    SetButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    SetButton(SDL_CONTROLLER_BUTTON_START, true);
    ASSERT_EQ(DownCodes(ReadFrame()), (std::vector<int>{KeyEnter, KeyLeft}));
    Unplug();
    // Neither button was released before the detach, so the kit itself has to clear both keys.
    EXPECT_EQ(DownCodes(ReadFrame()), std::vector<int>{});
    EXPECT_EQ(DownCodes(ReadFrame()), std::vector<int>{});
}
