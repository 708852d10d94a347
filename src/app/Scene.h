// The screens the frame loop can be on.
#pragma once

enum Scene : int {
    SceneTitle = 0,
    ScenePlay = 1,
    SceneOption = 2,
    SceneQuit = 3,
};
