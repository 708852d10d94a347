// The window's key positions against the game's key codes.
#include <SDL_keyboard.h>
#include <gtest/gtest.h>

#include <set>

#include "app/KeyCodes.h"
#include "kits/sdl/ScanCodeTable.h"

TEST(ScanCodeTable, TheGamesKeysHaveTheirCodes) {
    struct Row {
        const char* name;
        SDL_Scancode position;
        int code;
    };
    const Row rows[] = {
        {"Escape", SDL_SCANCODE_ESCAPE, KeyEscape},
        {"Enter", SDL_SCANCODE_RETURN, KeyEnter},
        {"keypad Enter", SDL_SCANCODE_KP_ENTER, KeyKeypadEnter},
        {"Z", SDL_SCANCODE_Z, KeyZ},
        {"X", SDL_SCANCODE_X, KeyX},
        {"C", SDL_SCANCODE_C, KeyC},
        {"Up", SDL_SCANCODE_UP, KeyUp},
        {"Left", SDL_SCANCODE_LEFT, KeyLeft},
        {"Right", SDL_SCANCODE_RIGHT, KeyRight},
        {"Down", SDL_SCANCODE_DOWN, KeyDown},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(KeyCodeOf(row.position), row.code);
    }
}

// Keys that a set-1 keyboard sends with an E0 prefix carry 128 more than their base code; the
// keypad's own keys (apart from Enter and the slash), the Shift keys and the left Ctrl and Alt
// do not.
TEST(ScanCodeTable, ExtendedKeysAreNumberedAbove127) {
    const SDL_Scancode extended[] = {
        SDL_SCANCODE_INSERT, SDL_SCANCODE_DELETE,   SDL_SCANCODE_HOME,
        SDL_SCANCODE_END,    SDL_SCANCODE_PAGEUP,   SDL_SCANCODE_PAGEDOWN,
        SDL_SCANCODE_UP,     SDL_SCANCODE_DOWN,     SDL_SCANCODE_LEFT,
        SDL_SCANCODE_RIGHT,  SDL_SCANCODE_KP_ENTER, SDL_SCANCODE_KP_DIVIDE,
        SDL_SCANCODE_RCTRL,  SDL_SCANCODE_RALT,     SDL_SCANCODE_PRINTSCREEN,
        SDL_SCANCODE_LGUI,   SDL_SCANCODE_RGUI,     SDL_SCANCODE_APPLICATION,
    };
    const SDL_Scancode plain[] = {
        SDL_SCANCODE_KP_0,         SDL_SCANCODE_KP_7,     SDL_SCANCODE_KP_PERIOD,
        SDL_SCANCODE_KP_PLUS,      SDL_SCANCODE_KP_MINUS, SDL_SCANCODE_KP_MULTIPLY,
        SDL_SCANCODE_NUMLOCKCLEAR, SDL_SCANCODE_LCTRL,    SDL_SCANCODE_LALT,
        SDL_SCANCODE_LSHIFT,       SDL_SCANCODE_RSHIFT,
    };
    for (SDL_Scancode position : extended) {
        SCOPED_TRACE(SDL_GetScancodeName(position));
        EXPECT_GE(KeyCodeOf(position), 128);
    }
    for (SDL_Scancode position : plain) {
        SCOPED_TRACE(SDL_GetScancodeName(position));
        EXPECT_GT(KeyCodeOf(position), 0);
        EXPECT_LT(KeyCodeOf(position), 128);
    }
}

// The extended navigation keys share their base codes with the keypad keys printed with the
// same names, so a program reading either numbering sees the usual pairs.
TEST(ScanCodeTable, NavigationKeysPairWithTheirKeypadTwins) {
    struct Row {
        SDL_Scancode navigation;
        SDL_Scancode keypad;
    };
    const Row rows[] = {
        {SDL_SCANCODE_HOME, SDL_SCANCODE_KP_7},       {SDL_SCANCODE_UP, SDL_SCANCODE_KP_8},
        {SDL_SCANCODE_PAGEUP, SDL_SCANCODE_KP_9},     {SDL_SCANCODE_LEFT, SDL_SCANCODE_KP_4},
        {SDL_SCANCODE_RIGHT, SDL_SCANCODE_KP_6},      {SDL_SCANCODE_END, SDL_SCANCODE_KP_1},
        {SDL_SCANCODE_DOWN, SDL_SCANCODE_KP_2},       {SDL_SCANCODE_PAGEDOWN, SDL_SCANCODE_KP_3},
        {SDL_SCANCODE_INSERT, SDL_SCANCODE_KP_0},     {SDL_SCANCODE_DELETE, SDL_SCANCODE_KP_PERIOD},
        {SDL_SCANCODE_KP_ENTER, SDL_SCANCODE_RETURN},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(SDL_GetScancodeName(row.navigation));
        EXPECT_EQ(KeyCodeOf(row.navigation), KeyCodeOf(row.keypad) + 128);
    }
}

TEST(ScanCodeTable, EveryKeyOfAStandardKeyboardHasItsOwnCode) {
    std::set<int> codes;
    const auto expectOwnCode = [&codes](SDL_Scancode position) {
        SCOPED_TRACE(SDL_GetScancodeName(position));
        const int code = KeyCodeOf(position);
        EXPECT_GT(code, 0);
        EXPECT_LT(code, 256);
        EXPECT_TRUE(codes.insert(code).second) << "code " << code << " is taken twice";
    };
    // Letters, digits and the function keys are contiguous in SDL's numbering.
    for (int p = SDL_SCANCODE_A; p <= SDL_SCANCODE_0; ++p) expectOwnCode(SDL_Scancode(p));
    for (int p = SDL_SCANCODE_RETURN; p <= SDL_SCANCODE_KP_PERIOD; ++p) {
        if (p != SDL_SCANCODE_NONUSHASH) expectOwnCode(SDL_Scancode(p));
    }
    for (int p = SDL_SCANCODE_LCTRL; p <= SDL_SCANCODE_RGUI; ++p) expectOwnCode(SDL_Scancode(p));
    expectOwnCode(SDL_SCANCODE_NONUSBACKSLASH);
    expectOwnCode(SDL_SCANCODE_APPLICATION);
    EXPECT_EQ(codes.size(), KeyPositions.size());
    EXPECT_EQ(KeyCodeOf(SDL_SCANCODE_MUTE), 0);
}
