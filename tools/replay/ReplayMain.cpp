// vorblex-replay: runs the real game on the headless kit from a key script or a recorded
// game, and writes screenshots and a per-frame trace.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/FrameLoop.h"
#include "app/Program.h"
#include "platform/headless/HeadlessKit.h"
#include "platform/headless/PngFile.h"
#include "replay/KeyScript.h"
#include "replay/RandomValues.h"
#include "replay/ReplayOptions.h"
#include "replay/ReplayPlayback.h"
#include "replay/ReplayReport.h"
#include "replay/TraceWriter.h"
#include "replay/WindowHandOff.h"

namespace {

constexpr int BadArguments = 2;

// The scene-step hook receives nothing but the scene, so main hands it the trace file and the
// verifier through these two pointers. Null switches that output off.
std::FILE* traceOutput = nullptr;
ReplayVerifier* verifier = nullptr;

// Runs after a scene step; the trace line is written before the verifier looks at the same frame.
void AfterSceneStep(Scene next) {
    if (traceOutput != nullptr) {
        const std::string line = TraceLine(HeadlessFrame(), next);
        std::fprintf(traceOutput, "%s\n", line.c_str());
    }
    if (verifier != nullptr) verifier->AfterStep(HeadlessFrame(), next, HeadlessRandomDraws());
}

// An empty file counts as read and gives an empty text, which is a valid key script but is refused
// as random values.
bool ReadWholeFile(const std::string& path, std::string& text) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::ostringstream content;
    content << file.rdbuf();
    text = content.str();
    return !file.bad();
}

// Replaces the key changes in the setup, because the parser clears the list before it fills it.
bool LoadKeys(const std::string& path, HeadlessSetup& setup) {
    std::string text;
    if (!ReadWholeFile(path, text)) {
        std::cerr << "vorblex-replay: cannot read key script " << path << "\n";
        return false;
    }
    KeyScriptError error;
    if (!ParseKeyScript(text, setup.keyChanges, error)) {
        std::cerr << "vorblex-replay: " << path << ":" << error.line << ": " << error.message
                  << "\n";
        return false;
    }
    return true;
}

bool LoadRandomValues(const std::string& path, HeadlessSetup& setup) {
    std::string text;
    if (!ReadWholeFile(path, text)) {
        std::cerr << "vorblex-replay: cannot read random values " << path << "\n";
        return false;
    }
    std::string error;
    if (!ParseRandomValues(text, setup.randomValues, error)) {
        std::cerr << "vorblex-replay: " << path << ": " << error << "\n";
        return false;
    }
    return true;
}

// The callback keeps references to options and failures, so both must outlive the run. It goes
// through the whole list for a presented frame, so one frame can be saved under several paths, and
// a failed write does not stop the others.
void SaveShots(const ReplayOptions& options, HeadlessSetup& setup, int& failures) {
    if (options.shots.empty()) return;
    setup.onPresent = [&options, &failures](int frame, const Canvas& canvas) {
        for (const auto& [shotFrame, path] : options.shots) {
            if (shotFrame != frame) continue;
            std::string error;
            if (!WritePng(path, ImageOf(canvas), error)) {
                std::cerr << "vorblex-replay: cannot write " << path << ": " << error << "\n";
                ++failures;
            }
        }
    };
}

}  // namespace

int main(int argc, char* argv[]) {
    ReplayOptions options;
    std::string error;
    if (!ParseReplayArguments({argv + 1, argv + argc}, options, error)) {
        std::cerr << "vorblex-replay: " << error << "\n" << ReplayUsage;
        return BadArguments;
    }
    // Playback in a window branches off before any headless setup is made.
    if (options.window) return HandToWindowPlayback(options, argv[0]);
    HeadlessSetup setup;
    setup.frames = options.frames;
    setup.seed = options.seed;
    setup.frameCostMs = options.frameCostMs;
    setup.clockStartMs = options.clockStartMs;
    setup.soundMs = options.soundMs;
    setup.failInit = options.failInit;
    std::optional<Replay> replay;
    // This has to follow the plain options above, since SetUpPlayback overwrites the frame count
    // with the recording's own, or with the smaller of the two when a count was given.
    if (options.replayFile) {
        replay = LoadReplay("vorblex-replay", *options.replayFile);
        if (!replay) return ReplayMalformed;
        SetUpPlayback(*replay, options, setup);
    }
    if (options.keysFile && !LoadKeys(*options.keysFile, setup)) return BadArguments;
    if (options.randomFile && !LoadRandomValues(*options.randomFile, setup)) return BadArguments;
    if (options.traceFile) {
        traceOutput = std::fopen(options.traceFile->c_str(), "w");
        if (traceOutput == nullptr) {
            std::cerr << "vorblex-replay: cannot write trace " << *options.traceFile << "\n";
            return BadArguments;
        }
    }
    std::optional<ReplayVerifier> replayVerifier;
    // The pointer leads into the optional declared above, which lives until main returns and so is
    // still there for Finish.
    if (replay) verifier = &replayVerifier.emplace(*replay);
    WatchSceneSteps(AfterSceneStep);
    int shotFailures = 0;
    SaveShots(options, setup, shotFailures);
    // Copied now because the setup is moved away on the next line, while Finish needs the count
    // after the run.
    const int playedFrames = setup.frames;
    SetUpHeadless(std::move(setup));
    const int exitCode = RunVorblex();
    // The hook is removed before the trace is closed, so no step can write to a closed file.
    WatchSceneSteps(nullptr);
    if (traceOutput != nullptr) std::fclose(traceOutput);
    for (const auto& [frame, path] : options.shots) {
        // Frames count from 0: after 100 presented frames the last is 99, so a shot asked for at
        // frame 100 is reported here.
        if (frame >= HeadlessPresentedFrames()) {
            std::cerr << "vorblex-replay: frame " << frame << " was never presented; " << path
                      << " not written\n";
        }
    }
    // A failed run keeps its own exit code and is not judged against the recording; without a
    // recording there is nothing to compare.
    if (exitCode != 0 || !replay) return exitCode;
    const ReplayVerdict verdict =
        verifier->Finish(HeadlessFrame(), HeadlessRandomDraws(), playedFrames);
    return ReportVerdict("vorblex-replay", *options.replayFile, *replay, verdict);
}
