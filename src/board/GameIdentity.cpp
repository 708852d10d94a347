// The checks are left out: they follow from the keys and draws, so two files of one game can
// only differ in how many they hold. A game of no challenge hashes exactly as it always has.
#include "board/GameIdentity.h"

#include "board/ClaimSecret.h"

std::string GameIdentity(const Replay& replay) {
    std::string text = "keys";
    for (std::size_t change = 0; change < replay.keyChanges.Size(); ++change) {
        text += ' ' + std::to_string(replay.keyChanges.FrameAt(change)) + ':';
        const KeyboardState keys = replay.keyChanges.KeysAt(change);
        for (std::size_t code = 0; code < keys.size(); ++code) {
            if (keys[code] != 0) text += std::to_string(code) + ',';
        }
    }
    // A challenge game's draws are its seed's, whether its file writes them out or not: the
    // seed stands for them, so the two layouts of one game are one game. (Playing it checks that
    // any draws written are the seed's.)
    if (replay.challenge) {
        text += "\nchallenge " + std::to_string(*replay.challenge);
    } else {
        text += "\ndraws";
        for (const std::uint32_t draw : replay.draws) text += ' ' + std::to_string(draw);
    }
    text += "\nend";
    if (replay.end) {
        text += ' ' + std::to_string(replay.end->frame) + ' ' + std::to_string(replay.end->digest);
    }
    return Sha256Hex(text);
}
