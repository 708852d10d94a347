// The one key state of every input device at once: a key is down while any control holds it.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <map>

#include "platform/KeyLatch.h"
#include "platform/Kit.h"

// One physical control: a key of the keyboard, a button or a stick of a gamepad.
struct KeyInput {
    int device = 0;
    int control = 0;
    auto operator<=>(const KeyInput&) const = default;
};

// Gamepads are numbered from 0 up, so the keyboard takes a number no gamepad has.
constexpr int KeyboardDevice = -1;

class KeyHolders {
public:
    // The control now holds this key code, or nothing with 0. Saying it again changes nothing,
    // so repeated key-down events cannot hold a key twice.
    void Hold(KeyInput input, int code);

    // Lets go of every key the device holds, for a device that has gone away.
    void ReleaseDevice(int device);

    // The latched snapshot: short presses of any device are seen once.
    void TakeSnapshot(std::uint8_t* keys) { latch.TakeSnapshot(keys); }

private:
    void AddHolder(int code);
    void RemoveHolder(int code);

    std::map<KeyInput, int> heldCodes;
    std::array<int, KeyCount> holderCounts{};
    KeyLatch latch;
};
