// A recorded game handed back to the game: the keys down in each frame and the draws in turn,
// with the verifier following along. The headless runner and the window playback both play a
// replay through it, so they agree on every edge.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "app/Scene.h"
#include "platform/Kit.h"
#include "platform/RandomSource.h"
#include "replay-checks/ReplayVerifier.h"
#include "replay-format/ReplayFile.h"

class RecordedPlayback {
public:
    explicit RecordedPlayback(const Replay& recording);

    // The keys the recording holds down in `frame`; frames are asked in order, each any number
    // of times.
    const std::array<std::uint8_t, KeyCount>& KeysIn(int frame);
    // The next recorded draw, taken as a draw among 0..n. Past the recording's last draw, or
    // with a recorded value above n, the game has gone its own way: the verifier names the
    // frame as a divergence. A challenge game's draws are the generator's for its seed: one
    // recorded otherwise is a divergence, and past the recorded ones the generator hands them.
    int Draw(int n);
    // True once the game has gone its own way: the run may stop, nothing after can match.
    bool HasDiverged() const { return verifier.HasDiverged(); }
    // After every scene step of the replayed game.
    void SceneStepped(int frame, Scene next);
    // Once the game has ended (see ReplayVerifier::Finish).
    ReplayVerdict Finish(int endedInPass, int playedFrames);

private:
    int ChallengeDraw(std::size_t draw, int n);

    const Replay& replay;
    std::size_t nextKeyChange = 0;
    std::array<std::uint8_t, KeyCount> recordedKeys{};
    std::size_t drawsMade = 0;
    RandomSource challengeDraws;  // seeded with the challenge's seed, for a challenge game
    ReplayVerifier verifier;
};
