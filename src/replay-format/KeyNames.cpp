// Names for the keys the game reads; every other key goes by its scan code.
#include "replay-format/KeyNames.h"

#include <charconv>

#include "platform/GameKeys.h"
#include "platform/Kit.h"

int KeyCodeFromName(std::string_view name) {
    if (const int code = GameKeyCode(name); code != 0) return code;
    if (name.empty() || name.size() > 18) return -1;
    for (char c : name) {
        if (c < '0' || c > '9') return -1;
    }
    long long code = 0;
    std::from_chars(name.data(), name.data() + name.size(), code);
    return code < KeyCount ? static_cast<int>(code) : -1;
}

std::string KeyNameOf(int code) {
    for (const GameKey& key : GameKeys) {
        if (KeyCodeOfWebCode(key.webCode) == code) return std::string(key.name);
    }
    return std::to_string(code);
}
