// Hold counts, refreshed once per frame from the keyboard snapshot.
#include "app/InputState.h"

#include <cstdint>
#include <limits>

#include "app/SingleInstance.h"

void InputState::Refresh() {
    std::array<std::uint8_t, KeyCount> snapshot{};
    ReadKeyboard(snapshot.data());
    for (int code = 0; code < KeyCount; ++code) {
        // A key held for years stops counting rather than overflowing.
        const bool countable = heldFrames[code] < std::numeric_limits<int>::max();
        heldFrames[code] = snapshot[code] == 1 ? heldFrames[code] + (countable ? 1 : 0) : 0;
    }
}

int InputState::HeldFrames(int code) const {
    return code >= 0 && code < KeyCount ? heldFrames[code] : 0;
}

void CreateInputState() { SingleInstance<InputState>::Create(); }
void DestroyInputState() { SingleInstance<InputState>::Destroy(); }
InputState* GetInputState() { return SingleInstance<InputState>::Get(); }
