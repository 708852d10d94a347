// vorblex-replay: runs the real game on the headless kit from a key script or a recorded
// game, and writes screenshots and a per-frame trace.
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>

#include "app/spine/FrameLoop.h"
#include "app/spine/Program.h"
#include "files/InputFile.h"
#include "files/WholeFileOutput.h"
#include "kits/headless/HeadlessKit.h"
#include "kits/headless/PngFile.h"
#include "platform/KitHooks.h"
#include "replay-format/KeyScript.h"
#include "replay-format/RandomValues.h"
#include "replay-format/ShownText.h"
#include "replay-report/ReplayReport.h"
#include "replay-runner/DrawnFrames.h"
#include "replay-runner/GeneratorDraws.h"
#include "replay-runner/OutputClashes.h"
#include "replay-runner/ReplayLink.h"
#include "replay-runner/ReplayOptions.h"
#include "replay-runner/ReplayPlayback.h"
#include "replay-runner/StopSignals.h"
#include "replay-runner/TraceWriter.h"
#include "replay-runner/WindowHandOff.h"

namespace {

constexpr int OutputFailed = 1;
constexpr int BadArguments = 2;
constexpr int FirstSignalExitStatus = 128;
// Far beyond any real script, small enough that reading one costs little memory.
constexpr std::uint64_t MaxInputBytes = 64ull * 1024 * 1024;

void SayCannot(const std::string& what, const std::string& path, const std::string& reason) {
    std::cerr << "vorblex-replay: cannot " << what << " " << Escaped(path) << ": " << reason
              << "\n";
}

std::optional<std::string> ReadInput(const std::string& what, const std::string& path) {
    InputFile file = ReadInputFile(path, MaxInputBytes);
    if (file.outcome == InputFileOutcome::Read) return std::move(file.bytes);
    SayCannot("read " + what, path, file.reason);
    return std::nullopt;
}

bool LoadKeys(const std::string& path, HeadlessSetup& setup) {
    const std::optional<std::string> text = ReadInput("key script", path);
    if (!text) return false;
    KeyScriptError error;
    if (!ParseKeyScript(*text, setup.keyChanges, error)) {
        std::cerr << "vorblex-replay: " << Escaped(path) << ":" << error.line << ": "
                  << error.message << "\n";
        return false;
    }
    return true;
}

bool LoadRandomValues(const std::string& path, HeadlessSetup& setup) {
    const std::optional<std::string> text = ReadInput("random values", path);
    if (!text) return false;
    std::string error;
    if (!ParseRandomValues(*text, setup.randomValues, error)) {
        std::cerr << "vorblex-replay: " << Escaped(path) << ": " << error << "\n";
        return false;
    }
    return true;
}

HeadlessSetup SetupFrom(const ReplayOptions& options) {
    HeadlessSetup setup;
    setup.frames = options.frames;
    setup.seed = options.seed;
    setup.frameCostMs = options.frameCostMs;
    setup.clockStartMs = options.clockStartMs;
    setup.soundMs = options.soundMs;
    setup.failInit = options.failInit;
    setup.drawsFrame = DrawnFrames(options.shots);
    return setup;
}

void SaveShots(const ReplayOptions& options, HeadlessSetup& setup, int& failures) {
    if (options.shots.empty()) return;
    setup.onPresent = [&options, &failures](int frame, const Canvas& canvas) {
        for (const auto& [shotFrame, path] : options.shots) {
            if (shotFrame != frame) continue;
            std::string error;
            const StopSignalsEndWaits signalsEndWaits;
            if (!WritePng(path, ImageOf(canvas), error)) {
                if (CaughtStopSignal() == 0) SayCannot("write", path, error);
                ++failures;
            }
        }
    };
}

// A shot whose frame never came is as much a failure as one that could not be written.
int CountMissedShots(const ReplayOptions& options) {
    int missed = 0;
    for (const auto& [frame, path] : options.shots) {
        if (frame < HeadlessPresentedFrames()) continue;
        std::cerr << "vorblex-replay: frame " << frame << " was never presented; " << Escaped(path)
                  << " not written\n";
        ++missed;
    }
    return missed;
}

// A FIFO that nobody reads yet holds the open until a reader comes; a stop signal ends that
// wait, and the run with it.
bool OpenTrace(const std::string& path, WholeFileOutput& trace) {
    std::string error;
    bool opened = false;
    {
        const StopSignalsEndWaits signalsEndWaits;
        opened = trace.Open(path, error);
    }
    if (!opened && CaughtStopSignal() == 0) SayCannot("write trace", path, error);
    return opened;
}

bool FinishTrace(const ReplayOptions& options, WholeFileOutput& trace) {
    if (!options.traceFile) return true;
    std::string error;
    if (trace.Finish(error)) return true;
    SayCannot("write trace", *options.traceFile, error);
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    ReplayOptions options;
    std::string error;
    if (!ParseReplayArguments({argv + 1, argv + argc}, options, error)) {
        std::cerr << "vorblex-replay: " << error << "\n" << ReplayUsage;
        return BadArguments;
    }
    if (options.help) {
        std::cout << ReplayUsage;
        return 0;
    }
    if (options.drawsFile) return PrintGeneratorDraws(*options.drawsFile);
    if (options.linkFile) return PrintReplayLink(*options.linkFile, options.pageUrl);
    if (options.readLinkFile) return PrintLinkedReplay(*options.readLinkFile);
    if (const std::optional<std::string> clash = FindOutputClash(options)) {
        std::cerr << "vorblex-replay: " << *clash << "\n";
        return BadArguments;
    }
    if (options.window) return HandToWindowPlayback(options, argv[0]);
    CatchStopSignals();
    HeadlessSetup setup = SetupFrom(options);
    std::optional<Replay> replay;
    std::optional<RecordedPlayback> playback;
    if (options.replayFile) {
        replay = LoadReplay("vorblex-replay", *options.replayFile);
        if (!replay) return ReplayMalformed;
        playback.emplace(*replay);
        SetUpPlayback(*replay, *playback, options, setup);
    }
    if (options.keysFile && !LoadKeys(*options.keysFile, setup)) return BadArguments;
    if (options.randomFile && !LoadRandomValues(*options.randomFile, setup)) return BadArguments;
    if (CaughtStopSignal() != 0) return FirstSignalExitStatus + CaughtStopSignal();
    WholeFileOutput trace;
    if (options.traceFile && !OpenTrace(*options.traceFile, trace)) {
        return CaughtStopSignal() != 0 ? FirstSignalExitStatus + CaughtStopSignal() : OutputFailed;
    }
    const bool tracing = options.traceFile.has_value();
    std::string traceLine;
    WatchSceneSteps([&trace, &traceLine, &playback, tracing](Scene next) {
        if (tracing) {
            PutTraceLine(traceLine, HeadlessFrame(), next);
            trace.Write(traceLine);
        }
        if (playback) playback->SceneStepped(HeadlessFrame(), next);
    });
    int shotFailures = 0;
    SaveShots(options, setup, shotFailures);
    // A trace that can no longer be written ends the run: nothing after it could be kept. So
    // does a divergence: every frame after it differs only because of it.
    KitHooks hooks = AttachedKitHooks();
    hooks.passBegins = [&trace, &playback] {
        return CaughtStopSignal() != 0 || trace.Failing() || (playback && playback->HasDiverged());
    };
    AttachKitHooks(std::move(hooks));
    const int playedFrames = setup.frames;
    SetUpHeadless(std::move(setup));
    const int exitCode = RunVorblex();
    WatchSceneSteps(nullptr);
    AttachKitHooks({});
    const bool traceWritten = FinishTrace(options, trace);
    shotFailures += CountMissedShots(options);
    if (CaughtStopSignal() != 0) return FirstSignalExitStatus + CaughtStopSignal();
    if (exitCode != 0) return exitCode;
    if (!traceWritten || shotFailures != 0) return OutputFailed;
    if (!replay) return 0;
    const ReplayVerdict verdict = playback->Finish(HeadlessFrame(), playedFrames);
    return ReportVerdict("vorblex-replay", *options.replayFile, *replay, verdict);
}
