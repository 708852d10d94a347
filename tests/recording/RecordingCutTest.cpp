// A recorder killed at any moment leaves a whole beginning of the game: a recording cut after
// any of its lines plays back as cut short, never as a false divergence, because every line
// is written after the keys and draws it depends on. A recording edited so that it still
// plays the same game is no more genuine for it.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "app/spine/FrameLoop.h"
#include "app/spine/LoadState.h"
#include "app/spine/Program.h"
#include "kits/headless/HeadlessKit.h"
#include "platform/KitHooks.h"
#include "platform/RandomSource.h"
#include "recording/RecordingFile.h"
#include "replay-checks/GameRecorder.h"
#include "replay-checks/RecordedPlayback.h"
#include "replay-format/ReplayFile.h"
#include "replay-format/ReplayLines.h"
#include "replay-runner/ReplayPlayback.h"
#include "support/ClearSoundDir.h"
#include "support/FirstClearScript.h"
#include "support/HeadlessRun.h"
#include "support/TestFiles.h"

namespace {

// Past the first clear, with pieces dealt and dropped all the way.
constexpr int RecordedFrames = 400;

// The recorder listens to the headless kit as vorblex-record listens to the window's, and the
// player closes the window at the head of the last pass.
std::string RecordAGame(const std::filesystem::path& path) {
    RecordingFile file;
    EXPECT_TRUE(file.Create(path.string()));
    file.Append(ReplayHeaderLines("test", "2026-01-01T00:00:00Z"));
    GameRecorder recorder(file);
    RandomSource chance;
    chance.Seed(17);
    HeadlessSetup setup;
    setup.frames = RecordedFrames + 1;
    setup.programFolder = std::filesystem::current_path().string() + "/";
    setup.keyChanges = Keys(OneGameScript(RecordedFrames));
    KitHooks hooks;
    hooks.passBegins = [&recorder] {
        recorder.PassBegins();
        return HeadlessFrame() >= RecordedFrames;
    };
    hooks.keyboardRead = [&recorder](std::uint8_t* keys) { recorder.KeysRead(keys); };
    hooks.randomDrawn = [&recorder, &chance](int n, int) {
        const int value = chance.UpTo(n);
        recorder.Drawn(value);
        return value;
    };
    AttachKitHooks(std::move(hooks));
    SetUpHeadless(std::move(setup));
    RestoreLoadState();
    WatchSceneSteps([&recorder](Scene next) { recorder.SceneStepped(next); });
    EXPECT_EQ(RunVorblex(), 0);
    WatchSceneSteps(nullptr);
    AttachKitHooks({});
    recorder.GameEnded();
    return ReadTestFile(path);
}

ReplayVerdict PlayBack(const Replay& replay) {
    RecordedPlayback playback(replay);
    HeadlessSetup setup;
    SetUpPlayback(replay, playback, ReplayOptions{}, setup);
    setup.programFolder = std::filesystem::current_path().string() + "/";
    const int frames = setup.frames;
    SetUpHeadless(std::move(setup));
    RestoreLoadState();
    WatchSceneSteps([&playback](Scene next) { playback.SceneStepped(HeadlessFrame(), next); });
    EXPECT_EQ(RunVorblex(), 0);
    WatchSceneSteps(nullptr);
    AttachKitHooks({});
    return playback.Finish(HeadlessFrame(), frames);
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line + "\n");
    return lines;
}

}  // namespace

TEST(RecordingCut, EveryCutAfterALinePlaysBackAsCutShort) {
    ClearSoundDir workDir;
    const std::vector<std::string> lines = LinesOf(RecordAGame("game.replay"));
    const std::size_t headerLines = LinesOf(ReplayHeaderLines("test", "x")).size();
    ASSERT_GT(lines.size(), headerLines + 10) << "the game left too few lines to cut";
    std::string kept;
    for (std::size_t cut = 0; cut < lines.size(); ++cut) {
        kept += lines[cut];
        if (cut + 1 < headerLines) continue;
        SCOPED_TRACE("cut after line " + std::to_string(cut + 1) + ": " + lines[cut]);
        Replay replay;
        ReplayFileError error;
        ASSERT_TRUE(ParseReplay(kept, replay, error)) << error.line << ": " << error.message;
        const ReplayVerdict verdict = PlayBack(replay);
        const bool whole = cut + 1 == lines.size();
        const ReplayResult cutShort =
            replay.checks.empty() ? ReplayResult::NothingChecked : ReplayResult::CutShort;
        EXPECT_EQ(verdict.result, whole ? ReplayResult::Matches : cutShort)
            << "frame " << verdict.frame << ": " << verdict.detail;
    }
}

// 840 is a multiple of every number of choices up to 8: each raised draw still picks what the
// recorded one picked, so only the range check can tell.
TEST(RecordingCut, ADrawNotBelowItsChoicesDivergesAtItsFrame) {
    ClearSoundDir workDir;
    const std::vector<std::string> lines = LinesOf(RecordAGame("game.replay"));
    std::string edited;
    int checkAfterDraw = -1;
    bool raised = false;
    for (const std::string& line : lines) {
        std::istringstream words(line);
        std::string first;
        long long value = 0;
        words >> first;
        if (first == "random" && !raised && (words >> value)) {
            edited +=
                "random " + std::to_string(value + 840) + line.substr(line.find_first_of(" \n", 7));
            raised = true;
            continue;
        }
        if (first == "check" && raised && checkAfterDraw < 0) words >> checkAfterDraw;
        edited += line;
    }
    ASSERT_TRUE(raised) << "the game drew nothing";
    Replay replay;
    ReplayFileError error;
    ASSERT_TRUE(ParseReplay(edited, replay, error)) << error.line << ": " << error.message;
    const ReplayVerdict verdict = PlayBack(replay);
    EXPECT_EQ(verdict.result, ReplayResult::Diverged);
    EXPECT_EQ(verdict.frame, checkAfterDraw) << verdict.detail;
    EXPECT_NE(verdict.detail.find("choices"), std::string::npos) << verdict.detail;
}

TEST(RecordingCut, TheFramesToPlayNeverOverflow) {
    constexpr int Largest = std::numeric_limits<int>::max();
    Replay lastCheck;
    lastCheck.checks = {{5, 0}, {Largest, 0}};
    Replay lastKeys;
    lastKeys.keyChanges.Add(Largest, KeyboardState{});
    Replay ended;
    ended.end = ReplayCheck{Largest, 0};
    EXPECT_EQ(FramesToPlay(lastCheck), Largest);
    EXPECT_EQ(FramesToPlay(lastKeys), Largest);
    EXPECT_EQ(FramesToPlay(ended), Largest);
}
