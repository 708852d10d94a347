// A recorder killed at any moment leaves a whole beginning of the game: a recording cut after
// any of its lines plays back as cut short, never as a false divergence, because every line
// is written after the keys and draws it depends on. A recording edited so that it still
// plays the same game is no more genuine for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <set>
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
#include "replay-checks/KitAttachment.h"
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

// A draw the game made while it was recorded.
struct DrawMade {
    int frame = 0;
    long long choices = 0;
};

// The recorder listens to the headless kit as vorblex-record listens to the window's, and the
// player closes the window at the head of the last pass. With draws, each draw is noted there.
std::string RecordAGame(const std::filesystem::path& path, std::vector<DrawMade>* draws = nullptr) {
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
    AttachRecorder(recorder, {.endsGame = [] { return HeadlessFrame() >= RecordedFrames; },
                              .chance =
                                  [&chance, draws](int n) {
                                      // RandomUpTo(n) has n + 1 choices, and only one for n below
                                      // 0.
                                      if (draws != nullptr)
                                          draws->push_back({HeadlessFrame(), std::max(n, 0) + 1LL});
                                      return chance.UpTo(n);
                                  }});
    SetUpHeadless(std::move(setup));
    RestoreLoadState();
    EXPECT_EQ(RunVorblex(), 0);
    DetachFromKit();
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

namespace {

// The recording with its first draw's value changed by `change`, and the frame of the first
// check after it.
struct EditedDraw {
    std::string text;
    int checkAfterDraw = -1;
};

template <class Change>
EditedDraw WithTheFirstDrawChanged(const std::vector<std::string>& lines, Change change) {
    EditedDraw edited;
    bool changed = false;
    for (const std::string& line : lines) {
        std::istringstream words(line);
        std::string first;
        long long value = 0;
        words >> first;
        if (first == "random" && !changed && (words >> value)) {
            edited.text += "random " + std::to_string(change(value)) +
                           line.substr(line.find_first_of(" \n", 7));
            changed = true;
            continue;
        }
        if (first == "check" && changed && edited.checkAfterDraw < 0) {
            words >> edited.checkAfterDraw;
        }
        edited.text += line;
    }
    EXPECT_TRUE(changed) << "the game drew nothing";
    return edited;
}

void ExpectOutOfRangeAt(const EditedDraw& edited) {
    Replay replay;
    ReplayFileError error;
    ASSERT_TRUE(ParseReplay(edited.text, replay, error)) << error.line << ": " << error.message;
    const ReplayVerdict verdict = PlayBack(replay);
    EXPECT_EQ(verdict.result, ReplayResult::Diverged);
    EXPECT_EQ(verdict.frame, edited.checkAfterDraw) << verdict.detail;
    EXPECT_NE(verdict.detail.find("choices"), std::string::npos) << verdict.detail;
}

}  // namespace

// 840 is a multiple of every number of choices up to 8: each raised draw still picks what the
// recorded one picked, so only the range check can tell.
TEST(RecordingCut, ADrawNotBelowItsChoicesDivergesAtItsFrame) {
    ClearSoundDir workDir;
    const std::vector<std::string> lines = LinesOf(RecordAGame("game.replay"));
    ExpectOutOfRangeAt(WithTheFirstDrawChanged(lines, [](long long value) { return value + 840; }));
}

// The first value out of range is the number of choices itself.
TEST(RecordingCut, ADrawEqualToItsNumberOfChoicesDivergesAtItsFrame) {
    ClearSoundDir workDir;
    std::vector<DrawMade> draws;
    const std::vector<std::string> lines = LinesOf(RecordAGame("game.replay", &draws));
    ASSERT_FALSE(draws.empty());
    const long long choices = draws.front().choices;
    ExpectOutOfRangeAt(WithTheFirstDrawChanged(lines, [choices](long long) { return choices; }));
}

// A game can only start to differ from its recording in a frame whose keys or draws differ,
// so the recorder checks every such frame and a divergence is named at the very frame.
TEST(RecordingCut, EveryFrameWithADrawOrAKeyChangeIsChecked) {
    ClearSoundDir workDir;
    std::vector<DrawMade> draws;
    Replay replay;
    ReplayFileError error;
    ASSERT_TRUE(ParseReplay(RecordAGame("game.replay", &draws), replay, error)) << error.message;
    std::set<int> checked;
    for (const ReplayCheck& check : replay.checks) checked.insert(check.frame);
    std::set<int> keyFrames;
    for (std::size_t i = 0; i < replay.keyChanges.Size(); ++i) {
        const int frame = replay.keyChanges.FrameAt(i);
        keyFrames.insert(frame);
        EXPECT_TRUE(checked.contains(frame)) << "keys changed in frame " << frame;
    }
    int drawsOnTheirOwn = 0;
    for (const DrawMade& draw : draws) {
        // The bag is filled as the game starts, before its first pass: frame 0 holds those draws.
        const int frame = std::max(draw.frame, 0);
        EXPECT_TRUE(checked.contains(frame)) << "chance was drawn in frame " << frame;
        if (!keyFrames.contains(frame) && frame % 30 != 0) ++drawsOnTheirOwn;
    }
    EXPECT_GT(drawsOnTheirOwn, 0) << "no draw came in a frame the recorder checks anyway";
}

// A name the recorder cannot record into is shown escaped, as text from a file is.
TEST(RecordingFile, ANameItCannotRecordIntoIsShownEscaped) {
    ClearSoundDir workDir;
    testing::internal::CaptureStderr();
    RecordingFile file;
    EXPECT_FALSE(file.Create("missing/\x1b[2J\nvorblex-record: fine"));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("missing/\\x1b[2J\\x0avorblex-record: fine"), std::string::npos) << said;
    EXPECT_EQ(said.find('\x1b'), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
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
