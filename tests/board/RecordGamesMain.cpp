// vorblex-board-test-games OUTDIR COUNT FRAMES FIRSTSEED [CHALLENGE]: records COUNT games of
// FRAMES frames each, played on the headless kit by the planning bot from seeds FIRSTSEED on, as
// vorblex-record would record them (the player closing the window at the last frame). The
// board's tests and benchmark submit them: every one a different, genuine game. With CHALLENGE
// (16 hexadecimal digits) every game is a challenge game of that seed, as vorblex-record
// --challenge records one: the pieces are the seed's, the file has its challenge line and no
// random lines; the bot's keys still differ from game to game.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "app/spine/FrameLoop.h"
#include "app/spine/LoadState.h"
#include "app/spine/Program.h"
#include "bot/BotKeys.h"
#include "bot/PlanningBot.h"
#include "kits/headless/HeadlessKit.h"
#include "platform/RandomSource.h"
#include "recording/RecordingFile.h"
#include "replay-checks/GameRecorder.h"
#include "replay-checks/KitAttachment.h"
#include "replay-format/DigestText.h"
#include "replay-format/ReplayLines.h"

namespace {

bool RecordGame(const std::string& path, int frames, std::uint64_t seed,
                std::optional<std::uint64_t> challenge) {
    RecordingFile file;
    if (!file.Create(path)) return false;
    file.Append(ReplayHeaderLines("board-test", "2026-01-01T00:00:00Z") +
                (challenge ? ChallengeLine(*challenge) : ""));
    GameRecorder recorder(file, challenge ? DrawLines::LeftOut : DrawLines::Written);
    RandomSource chance;
    chance.Seed(challenge.value_or(seed));
    PlanningBot bot;
    HeadlessSetup setup;
    setup.frames = frames + 1;
    setup.keyChanges = BotKeyScript(seed, frames, BotStyle::Planner);
    AttachRecorder(recorder,
                   {.endsGame = [frames] { return HeadlessFrame() >= frames; },
                    .keys =
                        [&bot](std::uint8_t* keys) {
                            KeyboardState steered;
                            std::copy(keys, keys + steered.size(), steered.begin());
                            bot.Steer(steered);
                            std::copy(steered.begin(), steered.end(), keys);
                        },
                    // The game's draws come from this game's own seed, whatever the kit drew.
                    .chance = [&chance](int n) { return chance.UpTo(n); }});
    SetUpHeadless(std::move(setup));
    RestoreLoadState();
    const int status = RunVorblex();
    DetachFromKit();
    recorder.GameEnded();
    return status == 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 5 && argc != 6) {
        std::cerr << "usage: vorblex-board-test-games OUTDIR COUNT FRAMES FIRSTSEED [CHALLENGE]\n";
        return 2;
    }
    std::optional<std::uint64_t> challenge;
    if (argc == 6) {
        challenge = ParseDigest(argv[5]);
        if (!challenge) {
            std::cerr << "vorblex-board-test-games: a challenge is 16 lowercase hexadecimal "
                         "digits\n";
            return 2;
        }
    }
    const std::filesystem::path folder = argv[1];
    const int count = std::stoi(argv[2]), frames = std::stoi(argv[3]);
    const std::uint64_t firstSeed = std::stoull(argv[4]);
    std::filesystem::create_directories(folder);
    for (int i = 0; i < count; ++i) {
        const std::string path = (folder / ("game-" + std::to_string(i) + ".replay")).string();
        if (!RecordGame(path, frames, firstSeed + static_cast<std::uint64_t>(i), challenge)) {
            std::cerr << "vorblex-board-test-games: cannot record " << path << "\n";
            return 1;
        }
    }
    return 0;
}
