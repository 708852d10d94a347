// In-process runs of the program for tests.
#include "support/HeadlessRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/spine/FrameLoop.h"
#include "app/spine/LoadState.h"
#include "app/spine/Program.h"
#include "replay-format/KeyScript.h"
#include "replay-runner/TraceWriter.h"

// Runs the whole program inside the test process and gathers what it did. Keys parses the script,
// RunHeadless turns the request into a kit set-up with hooks, and those hooks fill the result
// while RunVorblex runs. A faulty script fails the test without stopping it.
KeyTimeline Keys(std::string_view script) {
    KeyTimeline changes;
    KeyScriptError error;
    EXPECT_TRUE(ParseKeyScript(script, changes, error))
        << "line " << error.line << ": " << error.message;
    return changes;
}

RunResult RunHeadless(const RunRequest& request) {
    RunResult result;
    HeadlessSetup setup;
    setup.frames = request.frames;
    setup.keyChanges = Keys(request.keys);
    setup.seed = request.seed;
    setup.randomValues = request.randomValues;
    setup.frameCostMs = request.frameCostMs;
    setup.clockStartMs = request.clockStartMs;
    setup.soundMs = request.soundMs;
    setup.failInit = request.failInit;
    // Taken to be installed where it runs, so a test's own sound folder is the only place the
    // game looks.
    setup.programFolder = std::filesystem::current_path().string() + "/";
    // The hooks hold references to request and result, both of which last through RunVorblex.
    setup.onPresent = [&](int frame, const Canvas& canvas) {
        const auto& wanted = request.shotFrames;
        if (std::find(wanted.begin(), wanted.end(), frame) == wanted.end()) return;
        result.shots[frame].assign(canvas.Pixels(),
                                   canvas.Pixels() + Canvas::Width * Canvas::Height);
    };
    if (request.drawOnlyShots) {
        // Frames without a wanted shot need no drawing, and onPresent ignores them anyway.
        setup.drawsFrame = [&wanted = request.shotFrames](int frame) {
            return std::find(wanted.begin(), wanted.end(), frame) != wanted.end();
        };
    }
    SetUpHeadless(std::move(setup));
    RestoreLoadState();
    SceneStepWatcher collectTrace;
    if (request.trace) {
        collectTrace = [&result](Scene next) {
            result.trace.push_back(TraceLine(HeadlessFrame(), next));
        };
    }
    // Without a trace request the watcher is empty, which also replaces one set earlier.
    WatchSceneSteps(collectTrace);
    RecordKitCalls(request.callLog);
    result.exitCode = RunVorblex();
    RecordKitCalls(nullptr);
    // The watcher writes into the local result, so it is removed before returning.
    WatchSceneSteps(nullptr);
    result.framesPresented = HeadlessPresentedFrames();
    return result;
}
