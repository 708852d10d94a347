// A watched playback or a recorder attached to the kit the program runs on, through the kit's
// one set of hooks (platform/KitHooks.h) and the frame loop's scene watcher. The window
// playback, the recorder and the page attach them the same way, whatever their kit.
#pragma once

#include "app/spine/FrameLoop.h"

class GameRecorder;
class WatchedPlayback;

// The playback hands the game the recording's keys and draws, and ends the game where the
// recording ends or the player stops watching. alsoOnScene, when given, sees every scene step
// after the playback. The playback must outlive the run.
void AttachPlayback(WatchedPlayback& playback, SceneStepWatcher alsoOnScene = {});

// The recorder notes every pass, every keyboard snapshot and every draw the kit hands the
// game, and changes none. alsoOnScene as above. The recorder must outlive the run.
void AttachRecorder(GameRecorder& recorder, SceneStepWatcher alsoOnScene = {});

// Detaches whichever was attached.
void DetachFromKit();
