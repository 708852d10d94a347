// The window kit's gamepad buttons against the game's keys: SDL's constants name the standard
// pad's buttons, and those give the same keys on every kit.
#include <SDL_gamecontroller.h>
#include <gtest/gtest.h>

#include "app/KeyCodes.h"
#include "kits/sdl/SdlPadButtons.h"

// Runs a table of SDL button constants through two lookups: PadButtonOfSdl, which must give the
// kit-neutral PadButton, and KeyCodeOfSdlButton, which must give the game's key code. A code of 0
// stands for a button that presses no key. The rows are independent and share no state.
TEST(SdlPadButtons, ButtonsGiveTheGamesKeys) {
    struct Row {
        const char* name;
        int button;
        PadButton padButton;
        int code;
    };
    // Two buttons may give one key, as both shoulders give KeyC. The last two rows cover values
    // with no PadButton of their own, including SDL's negative invalid value.
    const Row rows[] = {
        {"A", SDL_CONTROLLER_BUTTON_A, PadButton::A, KeyX},
        {"B", SDL_CONTROLLER_BUTTON_B, PadButton::B, KeyZ},
        {"X", SDL_CONTROLLER_BUTTON_X, PadButton::X, 0},
        {"Y", SDL_CONTROLLER_BUTTON_Y, PadButton::Y, 0},
        {"left shoulder", SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder, KeyC},
        {"right shoulder", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder, KeyC},
        {"Back", SDL_CONTROLLER_BUTTON_BACK, PadButton::Back, KeyEscape},
        {"Start", SDL_CONTROLLER_BUTTON_START, PadButton::Start, KeyEnter},
        {"Guide", SDL_CONTROLLER_BUTTON_GUIDE, PadButton::Home, 0},
        {"left stick", SDL_CONTROLLER_BUTTON_LEFTSTICK, PadButton::LeftStickPress, 0},
        {"D-pad up", SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::DpadUp, KeyUp},
        {"D-pad down", SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::DpadDown, KeyDown},
        {"D-pad left", SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::DpadLeft, KeyLeft},
        {"D-pad right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::DpadRight, KeyRight},
        {"the paddles SDL adds", SDL_CONTROLLER_BUTTON_PADDLE1, PadButton::None, 0},
        {"an invalid button", SDL_CONTROLLER_BUTTON_INVALID, PadButton::None, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Both results are needed: X and a paddle both give key code 0, but only X is a known pad
        // button.
        EXPECT_EQ(PadButtonOfSdl(row.button), row.padButton);
        EXPECT_EQ(KeyCodeOfSdlButton(row.button), row.code);
    }
}
