// A game of the planning bot recorded as vorblex-record records a player's (the player
// closing the window at the last frame): every one a different, genuine game, for the board's
// tests and the benchmarks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Records `frames` frames played from `seed` into a new file at path. With a challenge seed
// the game is a challenge game of that seed, as vorblex-record --challenge records one: the
// pieces are the seed's, the file has its challenge line and no random lines. False when the
// file cannot be written or the game does not end cleanly.
bool RecordBotGame(const std::string& path, int frames, std::uint64_t seed,
                   std::optional<std::uint64_t> challenge = std::nullopt);
// Records `frames` frames in which no key is pressed: the cheapest file to make that still
// costs its verifier every frame, as an attacker would send it.
bool RecordIdleGame(const std::string& path, int frames);
