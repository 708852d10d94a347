// vorblex-record [--challenge SEED] FILE: the game in its window, exactly as vorblex plays it,
// writing a replay of the game as it goes. A challenge changes only where chance comes from:
// the kit's generator seeded with the challenge's seed instead of the clocks. SDL.h is
// included so that SDL can provide the right entry.
#include <SDL.h>

#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <utility>

#include "app/spine/Program.h"
#include "build-version/BuildVersion.h"
#include "platform/KitHooks.h"
#include "programs/record/RecordArguments.h"
#include "recording/RecordingFile.h"
#include "replay-checks/GameRecorder.h"
#include "replay-checks/KitAttachment.h"
#include "replay-format/ReplayLines.h"

namespace {

constexpr int BadArguments = 2;

// The kit seeds its chance with the challenge's seed instead of the clocks; the recorder's
// hooks stay as they are.
void PlayTheChallenge(std::uint64_t seed) {
    KitHooks hooks = AttachedKitHooks();
    hooks.challengeSeed = seed;
    AttachKitHooks(std::move(hooks));
}

}  // namespace

int main(int argc, char* argv[]) {
    const RecordArguments arguments = ParseRecordArguments({argv + 1, argv + argc});
    if (arguments.request == RecordRequest::Help) {
        std::cout << RecordUsage;
        return 0;
    }
    if (arguments.request == RecordRequest::Refused) {
        std::cerr << "vorblex-record: " << arguments.error << "\n" << RecordUsage;
        return BadArguments;
    }
    RecordingFile file;
    if (file.Create(arguments.file)) {
        file.Append(ReplayHeaderLines(BuildVersion(), UtcTimestampNow()));
        if (arguments.challenge) file.Append(ChallengeLine(*arguments.challenge));
    }
    GameRecorder recorder(file, arguments.challenge ? DrawLines::LeftOut : DrawLines::Written);
    AttachRecorder(recorder);
    if (arguments.challenge) PlayTheChallenge(*arguments.challenge);
    const int exitCode = RunVorblex();
    DetachFromKit();
    if (exitCode == 0) {
        recorder.GameEnded();
    } else {
        file.Discard();  // the window never opened: there is no game to keep
    }
    return exitCode;
}
