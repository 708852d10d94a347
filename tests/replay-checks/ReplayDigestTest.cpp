// The digest a replay's checks carry is FNV-1a over the trace lines of every frame so far,
// without their soundStarts field: anyone can compute it from a trace, and the sound device
// never makes a replay diverge.
#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <string>
#include <vector>

#include "app/spine/FrameLoop.h"
#include "app/spine/LoadState.h"
#include "app/spine/Program.h"
#include "kits/headless/HeadlessKit.h"
#include "replay-checks/ReplayDigest.h"
#include "replay-format/DigestText.h"
#include "replay-format/KeyScript.h"
#include "replay-runner/TraceWriter.h"
#include "support/ClearSoundDir.h"
#include "support/FirstClearScript.h"

namespace {

struct DigestedRun {
    std::vector<std::string> trace;
    std::vector<std::uint64_t> digests;  // after each frame
};

DigestedRun* currentRun = nullptr;
ReplayDigest* currentDigest = nullptr;

void Collect(Scene next) {
    currentRun->trace.push_back(TraceLine(HeadlessFrame(), next));
    currentDigest->AddFrame(HeadlessFrame(), next);
    currentRun->digests.push_back(currentDigest->Value());
}

// The first clear's game with its flash and sound; a clip of soundMs restarts more or less
// often during the flash.
DigestedRun RunFirstClearGame(int soundMs) {
    ClearSoundDir soundDir;
    DigestedRun run;
    ReplayDigest digest;
    currentRun = &run;
    currentDigest = &digest;
    HeadlessSetup setup;
    setup.frames = 190;
    KeyScriptError error;
    EXPECT_TRUE(ParseKeyScript(OneGameScript(0), setup.keyChanges, error)) << error.message;
    setup.randomValues = BagIJLThenSmallest();
    setup.frameCostMs = 17;
    setup.soundMs = soundMs;
    SetUpHeadless(std::move(setup));
    RestoreLoadState();
    WatchSceneSteps(Collect);
    EXPECT_EQ(RunVorblex(), 0);
    WatchSceneSteps(nullptr);
    return run;
}

// Written from the definition, apart from the code under test.
std::uint64_t Fnv1a(std::uint64_t hash, const std::string& bytes) {
    for (unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3ull;
    return hash;
}

TEST(ReplayDigest, IsFnv1aOverTheTraceLinesWithoutSoundStarts) {
    const DigestedRun run = RunFirstClearGame(90);
    ASSERT_EQ(run.trace.size(), 190u);
    const std::regex soundStarts(",\"soundStarts\":[0-9]+");
    std::uint64_t expected = 0xcbf29ce484222325ull;
    for (std::size_t frame = 0; frame < run.trace.size(); ++frame) {
        SCOPED_TRACE(frame);
        const std::string line = std::regex_replace(run.trace[frame], soundStarts, "");
        ASSERT_NE(line, run.trace[frame]);
        expected = Fnv1a(expected, line + "\n");
        ASSERT_EQ(run.digests[frame], expected);
    }
}

TEST(ReplayDigest, DoesNotDependOnHowLongTheSoundPlays) {
    const DigestedRun shortClip = RunFirstClearGame(90);
    const DigestedRun longClip = RunFirstClearGame(5000);
    EXPECT_NE(shortClip.trace.back(), longClip.trace.back()) << "the clips must start differently";
    EXPECT_EQ(shortClip.digests, longClip.digests);
}

TEST(DigestText, IsSixteenLowercaseHexDigitsBothWays) {
    EXPECT_EQ(DigestText(0x0123456789abcdefull), "0123456789abcdef");
    EXPECT_EQ(DigestText(0), "0000000000000000");
    EXPECT_EQ(ParseDigest("fedcba9876543210"), 0xfedcba9876543210ull);
    for (const char* bad : {"", "0123456789abcde", "0123456789abcdef0", "0123456789ABCDEF",
                            "0123456789abcdeg", "-123456789abcdef"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ParseDigest(bad).has_value());
    }
}

}  // namespace
