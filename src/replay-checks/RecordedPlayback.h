// A recorded game handed back to the game: the keys down in each frame and the draws in turn,
// with the verifier following along. The headless runner and the window playback both play a
// replay through it, so they agree on every edge.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "app/Scene.h"
#include "platform/Kit.h"
#include "replay-checks/ReplayVerifier.h"
#include "replay-format/ReplayFile.h"

class RecordedPlayback {
public:
    explicit RecordedPlayback(const Replay& recording) : replay(recording), verifier(recording) {}

    // The keys the recording holds down in `frame`; frames are asked in order, each any number
    // of times.
    const std::array<std::uint8_t, KeyCount>& KeysIn(int frame);
    // The next recorded draw, taken as a draw among 0..n. Past the recording's last draw the
    // game has gone its own way: it gets 0, and the verifier names the frame as a divergence.
    int Draw(int n);
    // After every scene step of the replayed game.
    void SceneStepped(int frame, Scene next);
    // Once the game has ended (see ReplayVerifier::Finish).
    ReplayVerdict Finish(int endedInPass, int playedFrames);

private:
    const Replay& replay;
    std::size_t nextKeyChange = 0;
    std::array<std::uint8_t, KeyCount> recordedKeys{};
    std::size_t drawsMade = 0;
    ReplayVerifier verifier;
};
