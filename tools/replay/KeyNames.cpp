// Names for the keys the game reads; every other key goes by its scan code.
#include "replay/KeyNames.h"

#include <array>
#include <charconv>
#include <utility>

#include "app/KeyCodes.h"
#include "platform/Kit.h"

namespace {

constexpr std::array<std::pair<std::string_view, int>, 10> KeyNames{{
    {"Escape", KeyEscape},
    {"Enter", KeyEnter},
    {"KeypadEnter", KeyKeypadEnter},
    {"Z", KeyZ},
    {"X", KeyX},
    {"C", KeyC},
    {"Up", KeyUp},
    {"Down", KeyDown},
    {"Left", KeyLeft},
    {"Right", KeyRight},
}};

}  // namespace

// Names must match exactly, case included. Any other word has to be a decimal number below
// KeyCount, so a named key can also be given by its number; -1 means there is no such key.
int KeyCodeFromName(std::string_view name) {
    for (const auto& [keyName, code] : KeyNames) {
        if (name == keyName) return code;
    }
    // Eighteen digits always fit a long long, so the conversion below cannot overflow.
    if (name.empty() || name.size() > 18) return -1;
    for (char c : name) {
        if (c < '0' || c > '9') return -1;
    }
    long long code = 0;
    std::from_chars(name.data(), name.data() + name.size(), code);
    // Compared at full width, before the cast could cut a long number down to a valid code.
    return code < KeyCount ? static_cast<int>(code) : -1;
}

std::string KeyNameOf(int code) {
    for (const auto& [keyName, keyCode] : KeyNames) {
        if (code == keyCode) return std::string(keyName);
    }
    return std::to_string(code);
}
