// The planning bot's game, recorded through the same recorder as a player's.
#include "bot/BotRecording.h"

#include <algorithm>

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
#include "replay-format/ReplayLines.h"

namespace {

// Plays the game the recorder is attached to, to its end, and ends the recording.
bool RecordRun(GameRecorder& recorder, HeadlessSetup setup) {
    // The recorder must already be attached when this runs. It and whatever its hooks refer to are
    // the caller's locals, so the kit is detached before returning.
    SetUpHeadless(std::move(setup));
    RestoreLoadState();
    const int status = RunVorblex();
    DetachFromKit();
    // Reached whatever the status, so a run that failed still has its recording ended; only the
    // result tells the two apart.
    recorder.GameEnded();
    return status == 0;
}

}  // namespace

bool RecordIdleGame(const std::string& path, int frames) {
    RecordingFile file;
    if (!file.Create(path)) return false;
    // A fixed name and time keep the header from changing between runs.
    file.Append(ReplayHeaderLines("board-test", "2026-01-01T00:00:00Z"));
    GameRecorder recorder(file, DrawLines::Written);
    RandomSource chance;
    chance.Seed(1);
    HeadlessSetup setup;
    // One frame more than asked, so that endsGame, true once HeadlessFrame() reaches `frames`,
    // gets its turn before the kit runs out.
    setup.frames = frames + 1;
    AttachRecorder(recorder, {.endsGame = [frames] { return HeadlessFrame() >= frames; },
                              .keys = [](std::uint8_t*) {},
                              .chance = [&chance](int n) { return chance.UpTo(n); }});
    return RecordRun(recorder, std::move(setup));
}

bool RecordBotGame(const std::string& path, int frames, std::uint64_t seed,
                   std::optional<std::uint64_t> challenge) {
    RecordingFile file;
    if (!file.Create(path)) return false;
    // The challenge line goes in straight after the header, before the recorder is given the file.
    file.Append(ReplayHeaderLines("board-test", "2026-01-01T00:00:00Z") +
                (challenge ? ChallengeLine(*challenge) : ""));
    GameRecorder recorder(file, challenge ? DrawLines::LeftOut : DrawLines::Written);
    RandomSource chance;
    // A challenge seed replaces `seed` for the draws. The Planner script takes no random picks, so
    // `seed` then has no effect on the game.
    chance.Seed(challenge.value_or(seed));
    PlanningBot bot;
    HeadlessSetup setup;
    setup.frames = frames + 1;
    setup.keyChanges = BotKeyScript(seed, frames, BotStyle::Planner);
    AttachRecorder(recorder,
                   {.endsGame = [frames] { return HeadlessFrame() >= frames; },
                    .keys =
                        [&bot](std::uint8_t* keys) {
                            // The hook gets a bare pointer that must cover steered.size() keys.
                            // They are copied in first so that the script's own presses, such as
                            // the opening Enter, survive the copy back.
                            KeyboardState steered;
                            std::copy(keys, keys + steered.size(), steered.begin());
                            bot.Steer(steered);
                            std::copy(steered.begin(), steered.end(), keys);
                        },
                    // The game's draws come from this game's own seed, whatever the kit drew.
                    .chance = [&chance](int n) { return chance.UpTo(n); }});
    return RecordRun(recorder, std::move(setup));
}
