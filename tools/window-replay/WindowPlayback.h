// A recorded game played in the real window: the window kit's keyboard and chance are replaced
// by the recording's, except that Escape on the real keyboard still ends the game.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "app/Scene.h"
#include "platform/Kit.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayVerifier.h"

class WindowPlayback {
public:
    WindowPlayback(const Replay& recording, int framesToPlay)
        : replay(recording), frames(framesToPlay), verifier(recording) {}

    // True closes the window: the recording is over.
    bool PassBegins();
    void KeysRead(std::uint8_t* keys);
    int Drawn(int n);
    void SceneStepped(Scene next);
    ReplayVerdict Finish();

private:
    const Replay& replay;
    int frames;
    int frame = -1;
    std::size_t nextKeyChange = 0;
    std::array<std::uint8_t, KeyCount> recordedKeys{};
    std::size_t drawsMade = 0;
    Scene lastScene = SceneTitle;
    ReplayVerifier verifier;
};
