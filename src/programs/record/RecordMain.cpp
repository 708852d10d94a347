// vorblex-record FILE: the game in its window, exactly as vorblex plays it, writing a replay
// of the game as it goes. SDL.h is included so that SDL can provide the right entry.
#include <SDL.h>

#include <iostream>
#include <optional>
#include <string>

#include "app/spine/Program.h"
#include "build-version/BuildVersion.h"
#include "programs/record/RecordArguments.h"
#include "recording/RecordingFile.h"
#include "replay-checks/GameRecorder.h"
#include "replay-checks/KitAttachment.h"
#include "replay-format/ReplayLines.h"

namespace {

constexpr int BadArguments = 2;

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
    if (file.Create(arguments.file))
        file.Append(ReplayHeaderLines(BuildVersion(), UtcTimestampNow()));
    GameRecorder recorder(file);
    AttachRecorder(recorder);
    const int exitCode = RunVorblex();
    DetachFromKit();
    if (exitCode == 0) {
        recorder.GameEnded();
    } else {
        file.Discard();  // the window never opened: there is no game to keep
    }
    return exitCode;
}
