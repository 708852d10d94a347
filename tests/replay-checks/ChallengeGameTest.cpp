// Challenge games: a game whose chance is the shared generator seeded with the challenge's seed
// is recorded without its draws and still verifies, and any draw that is not the generator's
// for that seed, or a game of another seed, diverges at the frame it shows.
#include <gtest/gtest.h>

#include <filesystem>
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

constexpr int RecordedFrames = 400;
constexpr std::uint64_t Seed = 0x5eed0fc4a11e96e5ull;
constexpr std::uint64_t OtherSeed = Seed + 1;

// The kit seeded with the challenge's seed, as vorblex-record --challenge seeds the window's;
// the header carries the challenge line in both forms, the draws only when written.
std::string RecordAChallengeGame(const std::filesystem::path& path, DrawLines drawLines) {
    RecordingFile file;
    EXPECT_TRUE(file.Create(path.string()));
    file.Append(ReplayHeaderLines("test", "2026-01-01T00:00:00Z") + ChallengeLine(Seed));
    GameRecorder recorder(file, drawLines);
    RandomSource chance;
    chance.Seed(Seed);
    HeadlessSetup setup;
    setup.frames = RecordedFrames + 1;
    setup.programFolder = std::filesystem::current_path().string() + "/";
    setup.keyChanges = Keys(OneGameScript(RecordedFrames));
    AttachRecorder(recorder, {.endsGame = [] { return HeadlessFrame() >= RecordedFrames; },
                              .chance = [&chance](int n) { return chance.UpTo(n); }});
    SetUpHeadless(std::move(setup));
    RestoreLoadState();
    EXPECT_EQ(RunVorblex(), 0);
    DetachFromKit();
    recorder.GameEnded();
    return ReadTestFile(path);
}

ReplayVerdict PlayBack(const std::string& text) {
    Replay replay;
    ReplayFileError error;
    EXPECT_TRUE(ParseReplay(text, replay, error)) << error.line << ": " << error.message;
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

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The recording with its `draw`-th draw (counted from 0, across the random lines) handed
// another of its choices; `frame` is set to the frame that draw was made in, the frame of the
// first check after its line. `choices` is the number it was drawn among.
std::string WithDrawChanged(const std::string& text, std::size_t draw, int choices, int& frame) {
    std::istringstream lines(text);
    std::string edited;
    std::size_t seen = 0;
    bool changed = false;
    frame = -1;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (first == "random" && !changed) {
            std::string rewritten = "random";
            for (long long value = 0; words >> value; ++seen) {
                if (seen == draw) {
                    value = (value + 1) % choices;
                    changed = true;
                }
                rewritten += " " + std::to_string(value);
            }
            line = rewritten;
        } else if (first == "check" && changed && frame < 0) {
            words >> frame;
        }
        edited += line + "\n";
    }
    EXPECT_TRUE(changed) << "the game made fewer than " << draw + 1 << " draws";
    return edited;
}

}  // namespace

TEST(ChallengeGame, RecordedWithoutDrawsAndVerified) {
    ClearSoundDir workDir;
    const std::string leftOut = RecordAChallengeGame("left-out.replay", DrawLines::LeftOut);
    const std::string written = RecordAChallengeGame("written.replay", DrawLines::Written);
    EXPECT_NE(leftOut.find("\n" + ChallengeLine(Seed)), std::string::npos);
    EXPECT_EQ(leftOut.find("random"), std::string::npos);
    ASSERT_NE(written.find("random"), std::string::npos);
    // The same game either way: the lines differ only by the random lines.
    std::string withoutDraws;
    std::istringstream lines(written);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("random")) withoutDraws += line + "\n";
    }
    EXPECT_EQ(withoutDraws, leftOut);
    // Past the draws a file holds, the generator hands the rest.
    const std::size_t firstDraws = written.find("random");
    const std::string firstLineOnly =
        written.substr(0, written.find('\n', firstDraws) + 1) + withoutDraws.substr(firstDraws);
    for (const auto& [name, text] : {std::pair{"without random lines", leftOut},
                                     std::pair{"with the generator's draws", written},
                                     std::pair{"with its first random line only", firstLineOnly}}) {
        SCOPED_TRACE(name);
        const ReplayVerdict verdict = PlayBack(text);
        EXPECT_EQ(verdict.result, ReplayResult::Matches)
            << "frame " << verdict.frame << ": " << verdict.detail;
    }
}

TEST(ChallengeGame, PiecesThatAreNotTheChallengesDiverge) {
    ClearSoundDir workDir;
    const std::string leftOut = RecordAChallengeGame("left-out.replay", DrawLines::LeftOut);
    const std::string written = RecordAChallengeGame("written.replay", DrawLines::Written);
    // The bag's third draw is among the five types left after the first two, made when the
    // first piece locks; the game's first two are made before its first frame is checked.
    int thirdDrawFrame = -1;
    const std::string thirdChanged = WithDrawChanged(written, 2, 5, thirdDrawFrame);
    ASSERT_GT(thirdDrawFrame, 0);
    const std::string otherLine = ChallengeLine(OtherSeed);
    const struct {
        const char* name;
        std::string text;
        int frame;
        const char* says;
    } cases[] = {
        {"the third draw changed", thirdChanged, thirdDrawFrame, "not the challenge's pieces"},
        {"another seed, the draws left out", Replaced(leftOut, ChallengeLine(Seed), otherLine), 0,
         "check differs"},
        {"another seed, the draws written", Replaced(written, ChallengeLine(Seed), otherLine), 0,
         "not the challenge's pieces"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const ReplayVerdict verdict = PlayBack(row.text);
        EXPECT_EQ(verdict.result, ReplayResult::Diverged);
        EXPECT_EQ(verdict.frame, row.frame) << verdict.detail;
        EXPECT_NE(verdict.detail.find(row.says), std::string::npos) << verdict.detail;
    }
}
