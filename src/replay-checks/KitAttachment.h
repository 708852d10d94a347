// A watched playback or a recorder attached to the kit the program runs on, through the kit's
// one set of hooks (platform/KitHooks.h) and the frame loop's scene watcher. The window
// playback, the recorder and the page attach them the same way, whatever their kit.
#pragma once

#include <cstdint>
#include <functional>

#include "app/spine/FrameLoop.h"

class GameRecorder;
class WatchedPlayback;

// The playback hands the game the recording's keys and draws, and ends the game where the
// recording ends or the player stops watching. alsoOnScene, when given, sees every scene step
// after the playback. The playback must outlive the run.
void AttachPlayback(WatchedPlayback& playback, SceneStepWatcher alsoOnScene = {});

// What a recording run may do besides recording: a scripted player, a test's own seed, a
// player who closes the window at a chosen frame. Each is optional; a plain recording (the
// window's, the page's) leaves them all empty and changes nothing the game gets.
struct RecordingSteer {
    // True at the head of a pass ends the game there, as a closed window does. The recorder
    // has noted the pass first, so the recording ends where the game did.
    std::function<bool()> endsGame;
    // May change each keyboard snapshot before the recorder notes it and the game gets it.
    std::function<void(std::uint8_t* keys)> keys;
    // Where the game's draws come from in place of the kit's: the value for RandomUpTo(n).
    std::function<int(int n)> chance;
    SceneStepWatcher alsoOnScene;
};

// The recorder notes every pass, every keyboard snapshot and every draw the game gets.
// alsoOnScene as above. The recorder must outlive the run.
void AttachRecorder(GameRecorder& recorder, RecordingSteer steer = {});

// Detaches whichever was attached.
void DetachFromKit();
