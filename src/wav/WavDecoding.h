// The last check of a clear sound: whether the kit's own player can decode the file, beyond what
// the header judgement already said. Each kit that plays sound gives its own answer.
#pragma once

#include <string>

// False, with the player's reason in detail, when the bytes of a WAV file whose header passed
// ReadWavLayout still cannot be decoded.
bool PlayerDecodesWav(const std::string& bytes, std::string& detail);
