// The made-up player's moves.
#include "bot/BotKeys.h"

#include <array>

#include "app/KeyCodes.h"
#include "platform/RandomSource.h"

namespace {

constexpr std::array<int, 7> PlayKeys{KeyLeft, KeyRight, KeyZ, KeyX, KeyUp, KeyDown, KeyC};
constexpr std::array<int, 11> AnyKeys{KeyLeft, KeyRight, KeyZ,           KeyX, KeyUp, KeyDown,
                                      KeyC,    KeyEnter, KeyKeypadEnter, 0x1E, 0x39};

class ScriptBuilder {
public:
    ScriptBuilder(std::uint64_t seed, int frames) : lastFrame(frames) { random.Seed(seed); }

    // Holds the keys for `length` frames, then releases everything for `gap` frames.
    void Press(std::initializer_list<int> keys, int length, int gap) {
        KeyboardState down{};
        for (int key : keys) down[static_cast<std::size_t>(key)] = 1;
        Add(down, length);
        Add(KeyboardState{}, gap);
    }
    void Add(const KeyboardState& keys, int length) {
        if (length <= 0 || frame >= lastFrame) return;
        changes.Add(frame, keys);
        frame += length;
    }
    int Pick(int n) { return random.UpTo(n); }
    bool Done() const { return frame >= lastFrame; }
    KeyTimeline Take() { return std::move(changes); }

private:
    RandomSource random;
    KeyTimeline changes;
    int frame = 0;
    int lastFrame;
};

// One move of a player: mostly single presses, sometimes a held key or the pause menu.
void PlayerMove(ScriptBuilder& script) {
    const int choice = script.Pick(19);
    if (choice < 14) {
        script.Press({PlayKeys[static_cast<std::size_t>(choice % 7)]}, 1 + script.Pick(3),
                     1 + script.Pick(6));
    } else if (choice < 17) {
        script.Press({choice == 14   ? KeyLeft
                      : choice == 15 ? KeyRight
                                     : KeyDown},
                     12 + script.Pick(30), 1 + script.Pick(4));
    } else if (choice == 17) {
        script.Press({KeyDown, KeyRight}, 15 + script.Pick(20), 2);
    } else {
        // Pause, look around the option overlay, and resume on "exit".
        script.Press({KeyEnter}, 2, 3);
        for (int i = 0; i < 3; ++i) script.Press({KeyDown}, 2, 2);
        script.Press({KeyEnter}, 2, 3);
    }
}

void StormMove(ScriptBuilder& script) {
    KeyboardState down{};
    const int count = 1 + script.Pick(5);
    for (int i = 0; i < count; ++i) {
        down[static_cast<std::size_t>(
            AnyKeys[static_cast<std::size_t>(script.Pick(static_cast<int>(AnyKeys.size()) - 1))])] =
            1;
    }
    const bool longHold = script.Pick(9) == 0;
    script.Add(down, longHold ? 20 + script.Pick(80) : 1 + script.Pick(3));
    script.Add(KeyboardState{}, script.Pick(3));
}

constexpr int PressFrames = 2;
constexpr int GapFrames = 2;

void Tap(ScriptBuilder& script, int key, int times) {
    for (int i = 0; i < times; ++i) script.Press({key}, PressFrames, GapFrames);
}

// On the option screen or its overlay, from the top row: flips some switches, then leaves on
// "exit", the fourth row.
void FlipSwitches(ScriptBuilder& script) {
    constexpr int ExitRow = 3;
    for (int row = 0; row < ExitRow; ++row) {
        if (script.Pick(1) == 1) Tap(script, script.Pick(1) == 0 ? KeyLeft : KeyRight, 1);
        Tap(script, KeyDown, 1);
    }
    Tap(script, KeyEnter, 1);
}

// One piece: a few turns and steps, sometimes a hold or a soft drop, then a hard drop and a
// rest while the piece locks and a flash may run.
void PlacePiece(ScriptBuilder& script) {
    constexpr int LockFrames = 34;
    Tap(script, KeyX, script.Pick(3));
    Tap(script, script.Pick(1) == 0 ? KeyLeft : KeyRight, script.Pick(5));
    if (script.Pick(7) == 0) Tap(script, KeyC, 1);
    if (script.Pick(5) == 0) script.Press({KeyDown}, 5 + script.Pick(20), 1);
    Tap(script, KeyUp, 1);
    script.Add(KeyboardState{}, LockFrames + script.Pick(10));
}

void StackerMove(ScriptBuilder& script, bool flipsSwitches) {
    if (script.Pick(29) != 0) {
        PlacePiece(script);
        return;
    }
    // Now and then a pause: a look at the overlay, or a few switches flipped in it.
    Tap(script, KeyEnter, 1);
    if (flipsSwitches) {
        FlipSwitches(script);
        return;
    }
    script.Add(KeyboardState{}, 10 + script.Pick(100));
    Tap(script, KeyDown, 3);
    Tap(script, KeyEnter, 1);
}

// Title: "Option" is one row down; after the option screen the title cursor is still on it.
void VisitOptions(ScriptBuilder& script) {
    Tap(script, KeyDown, 1);
    Tap(script, KeyEnter, 1);
    FlipSwitches(script);
    Tap(script, KeyUp, 1);
}

}  // namespace

KeyTimeline BotKeyScript(std::uint64_t seed, int frames, BotStyle style) {
    ScriptBuilder script(seed, frames);
    if (style == BotStyle::Wanderer) VisitOptions(script);
    if (style != BotStyle::Storm) script.Press({KeyEnter}, 2, 2);
    if (style == BotStyle::Planner) return script.Take();
    while (!script.Done()) {
        switch (style) {
            case BotStyle::Player:
                PlayerMove(script);
                break;
            case BotStyle::Storm:
                StormMove(script);
                break;
            case BotStyle::Stacker:
            case BotStyle::Wanderer:
                StackerMove(script, style == BotStyle::Wanderer);
                break;
            case BotStyle::Planner:
                break;
        }
    }
    return script.Take();
}
