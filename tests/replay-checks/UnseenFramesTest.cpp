// A game played where nobody sees it draws nothing and is still the very same game: every
// trace line, every sound and every verdict as when each frame is drawn, over the committed
// replays, the parsers' corpora and a few hundred bot games. Should a rule ever come to depend
// on its frame being drawn (a count kept only while drawing, a sound started only when a cell
// is painted), these comparisons part at the frame where it shows. And a frame drawn after
// unseen ones is exactly the frame a run that drew them all shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/spine/FrameLoop.h"
#include "app/spine/LoadState.h"
#include "app/spine/Program.h"
#include "kits/headless/HeadlessKit.h"
#include "platform/KitHooks.h"
#include "replay-checks/RecordedPlayback.h"
#include "replay-format/LinkReplay.h"
#include "replay-format/RandomValues.h"
#include "replay-format/ReplayFile.h"
#include "replay-report/ReplayReport.h"
#include "replay-runner/ReplayPlayback.h"
#include "replay-runner/TraceWriter.h"
#include "soak/SoakRun.h"
#include "support/ClearSoundDir.h"
#include "support/FirstClearScript.h"
#include "support/HeadlessRun.h"
#include "support/TestFiles.h"

namespace {

namespace fs = std::filesystem;

const fs::path SourceTests = fs::path(VORBLEX_SOURCE_DIR) / "tests";

bool NoFrame(int) { return false; }

// What a run gives besides its pixels.
struct Played {
    std::vector<std::string> trace;
    std::vector<std::string> sounds;  // "frame time" of each sound started
    std::string verdict;
    int exitCode = 0;
};

std::vector<std::string> SoundsStarted() {
    std::vector<std::string> sounds;
    for (const SoundStartRecord& start : HeadlessSoundStarts()) {
        sounds.push_back(std::to_string(start.frame) + " " + std::to_string(start.timeMs));
    }
    return sounds;
}

// The first line where two traces part, or where one ends before the other.
void ExpectSameLines(const std::vector<std::string>& drawn, const std::vector<std::string>& unseen,
                     const char* what) {
    const auto [drawnAt, unseenAt] =
        std::mismatch(drawn.begin(), drawn.end(), unseen.begin(), unseen.end());
    if (drawnAt == drawn.end() && unseenAt == unseen.end()) return;
    const auto line = drawnAt - drawn.begin();
    ADD_FAILURE() << what << " part at line " << line << " of " << drawn.size() << " drawn, "
                  << unseen.size()
                  << " unseen\n  drawn:  " << (drawnAt != drawn.end() ? *drawnAt : "(ended)")
                  << "\n  unseen: " << (unseenAt != unseen.end() ? *unseenAt : "(ended)");
}

void ExpectSamePlay(const Played& drawn, const Played& unseen) {
    ExpectSameLines(drawn.trace, unseen.trace, "the traces");
    ExpectSameLines(drawn.sounds, unseen.sounds, "the sounds started");
    EXPECT_EQ(drawn.verdict, unseen.verdict);
    EXPECT_EQ(drawn.exitCode, unseen.exitCode);
}

// As vorblex-replay --replay --trace plays it, drawing every frame or none.
Played PlayRecording(const Replay& replay, bool drawn) {
    Played played;
    RecordedPlayback playback(replay);
    HeadlessSetup setup;
    SetUpPlayback(replay, playback, {}, setup);
    setup.programFolder = fs::current_path().string() + "/";
    if (!drawn) setup.drawsFrame = NoFrame;
    WatchSceneSteps([&played, &playback](Scene next) {
        played.trace.push_back(TraceLine(HeadlessFrame(), next));
        playback.SceneStepped(HeadlessFrame(), next);
    });
    KitHooks hooks = AttachedKitHooks();
    hooks.passBegins = [&playback] { return playback.HasDiverged(); };
    AttachKitHooks(std::move(hooks));
    const int playedFrames = setup.frames;
    SetUpHeadless(std::move(setup));
    RestoreLoadState();
    played.exitCode = RunVorblex();
    WatchSceneSteps(nullptr);
    AttachKitHooks({});
    played.sounds = SoundsStarted();
    played.verdict = VerdictWords(replay, playback.Finish(HeadlessFrame(), playedFrames));
    return played;
}

std::vector<fs::path> FilesIn(const fs::path& folder, const std::string& extension) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::optional<Replay> ParsedReplay(const std::string& text) {
    Replay replay;
    ReplayFileError error;
    if (!ParseReplay(text, replay, error)) return std::nullopt;
    return replay;
}

// The replay files, the replay parser's corpus and the links' corpus.
std::vector<std::pair<std::string, std::string>> RecordedGames() {
    std::vector<std::pair<std::string, std::string>> games;
    for (const char* folder : {"replays", "replay-corpus"}) {
        for (const fs::path& file : FilesIn(SourceTests / folder, ".replay")) {
            games.emplace_back(file.filename().string(), ReadTestFile(file));
        }
    }
    constexpr std::size_t LargestText = 4u * 1024 * 1024;
    for (const fs::path& file : FilesIn(SourceTests / "link-corpus", ".compact")) {
        std::string fault;
        const std::optional<std::string> text =
            ReplayTextFromLink(ReadTestFile(file), LargestText, fault);
        EXPECT_TRUE(text) << file.filename() << ": " << fault;
        if (text) games.emplace_back(file.filename().string(), *text);
    }
    return games;
}

Played RunBothWaysRequest(RunRequest request, bool drawn) {
    request.drawOnlyShots = !drawn;
    const RunResult run = RunHeadless(request);
    return {run.trace, SoundsStarted(), "", run.exitCode};
}

void ExpectSamePlayBothWays(const RunRequest& request) {
    ExpectSamePlay(RunBothWaysRequest(request, true), RunBothWaysRequest(request, false));
}

}  // namespace

TEST(UnseenFrames, RecordedGamesPlayTheSameUndrawn) {
    const ClearSoundDir sound;
    int played = 0;
    for (const auto& [name, text] : RecordedGames()) {
        const std::optional<Replay> replay = ParsedReplay(text);
        if (!replay) continue;
        SCOPED_TRACE(name);
        const Played drawn = PlayRecording(*replay, true);
        const Played unseen = PlayRecording(*replay, false);
        ExpectSamePlay(drawn, unseen);
        ++played;
    }
    // The committed replays alone are more than this: a corpus lost on the way is a failure.
    EXPECT_GE(played, 4);
}

// The key scripts of the reference images and of the key-script parser's corpus, and the
// random-values corpus dealing the pieces of a game with a clear.
TEST(UnseenFrames, KeyScriptsAndDealtPiecesPlayTheSameUndrawn) {
    const ClearSoundDir sound;
    constexpr int ScriptFrames = 900;
    std::vector<fs::path> scripts = FilesIn(SourceTests / "reference", ".keys");
    for (const fs::path& file : FilesIn(SourceTests / "key-script-corpus", ".keys")) {
        if (file.filename().string().rfind("accepted-", 0) == 0) scripts.push_back(file);
    }
    ASSERT_GE(scripts.size(), 5u);
    for (const fs::path& script : scripts) {
        SCOPED_TRACE(script.filename().string());
        ExpectSamePlayBothWays({.frames = ScriptFrames, .keys = ReadTestFile(script), .seed = 7});
    }
    for (const fs::path& file : FilesIn(SourceTests / "random-values-corpus", ".random")) {
        std::vector<std::uint64_t> values;
        std::string error;
        if (!ParseRandomValues(ReadTestFile(file), values, error)) continue;
        SCOPED_TRACE(file.filename().string());
        ExpectSamePlayBothWays(
            {.frames = ScriptFrames, .keys = OneGameScript(ScriptFrames), .randomValues = values});
    }
}

// The soak's games, every bot style, in four parts so that they run side by side. The
// sanitizers' build, many times slower, plays a tenth of them.
class UnseenBotGames : public testing::TestWithParam<int> {};

TEST_P(UnseenBotGames, PlayTheSameUndrawn) {
#if defined(__SANITIZE_ADDRESS__)
    constexpr int GamesPerPart = 5;
#else
    constexpr int GamesPerPart = 50;
#endif
    constexpr int FramesPerGame = 1800;
    const ClearSoundDir sound;
    for (int n = 0; n < GamesPerPart; ++n) {
        const std::uint64_t seed = static_cast<std::uint64_t>(GetParam() * GamesPerPart + n + 1);
        SCOPED_TRACE("soak game " + std::to_string(seed));
        Played ways[2];
        for (const bool drawn : {true, false}) {
            SoakGame game = SoakGameFor(seed, FramesPerGame);
            game.drawn = drawn;
            Played& played = ways[drawn ? 0 : 1];
            const SoakOutcome outcome = RunSoakGame(game, [&played](Scene next) {
                played.trace.push_back(TraceLine(HeadlessFrame(), next));
            });
            played.sounds = SoundsStarted();
            played.verdict = outcome.failure;
            played.exitCode = outcome.exitCode;
        }
        ExpectSamePlay(ways[0], ways[1]);
        if (HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(FourParts, UnseenBotGames, testing::Range(0, 4));

// Frames drawn now and then amid unseen ones, in a game with a clear flash, a pause over it
// and the option screen: each is the frame of the run that drew every one.
TEST(UnseenFrames, AFrameDrawnAfterUnseenOnesIsTheFullRunsFrame) {
    const ClearSoundDir sound;
    std::vector<int> shots;
    for (int frame = 3; frame < 600; frame += 37) shots.push_back(frame);
    for (const fs::path& script : FilesIn(SourceTests / "reference", ".keys")) {
        SCOPED_TRACE(script.filename().string());
        RunRequest request{.frames = 600, .keys = ReadTestFile(script), .shotFrames = shots};
        const RunResult everyFrame = RunHeadless(request);
        request.drawOnlyShots = true;
        const RunResult onlyShots = RunHeadless(request);
        ASSERT_EQ(everyFrame.shots.size(), onlyShots.shots.size());
        for (const auto& [frame, pixels] : everyFrame.shots) {
            EXPECT_TRUE(onlyShots.shots.at(frame) == pixels) << "frame " << frame << " differs";
        }
    }
}

// Undrawn, the game asks the kit to draw nothing at all, and still starts every sound.
TEST(UnseenFrames, AnUnseenGameMakesNoDrawingCall) {
    const ClearSoundDir sound;
    const auto countOf = [](const KitCallLog& log, const char* operation) {
        return std::count_if(log.begin(), log.end(), [operation](const KitCall& call) {
            return call.operation == operation;
        });
    };
    KitCallLog drawnCalls;
    KitCallLog unseenCalls;
    RunRequest request{.frames = 400,
                       .keys = OneGameScript(400),
                       .randomValues = BagIJLThenSmallest(),
                       .callLog = &drawnCalls};
    RunHeadless(request);
    request.callLog = &unseenCalls;
    request.drawOnlyShots = true;
    RunHeadless(request);
    EXPECT_GT(countOf(drawnCalls, "DrawRect"), 0);
    EXPECT_EQ(countOf(unseenCalls, "DrawRect"), 0);
    EXPECT_EQ(countOf(unseenCalls, "DrawSegment"), 0);
    EXPECT_GT(countOf(drawnCalls, "StartSound"), 0);
    EXPECT_EQ(countOf(unseenCalls, "StartSound"), countOf(drawnCalls, "StartSound"));
}
