// A player's name as the board keeps it: 1 to 24 characters after trimming, letters and digits
// of any script (with the marks that belong to them), spaces, '-', '_' and '.', in NFC.
#pragma once

#include <optional>
#include <string>
#include <string_view>

constexpr int LongestNameCharacters = 24;

struct NameCheck {
    std::optional<std::string> name;  // the name as stored, when it is one
    std::string reason;               // why not, for the player
};

// `sent` is UTF-8 as the player typed it (already percent-decoded).
NameCheck CheckPlayerName(std::string_view sent);

// The bytes of a percent-encoded header value; nothing when an escape is malformed.
std::optional<std::string> PercentDecoded(std::string_view encoded);
// Whether decoded bytes hold a control character of ASCII (tab included) or DEL.
bool HoldsControlCharacters(std::string_view bytes);
