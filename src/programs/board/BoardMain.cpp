// vorblex-board: a score board whose every entry is a game the server played again, frame by
// frame. Also the board's own verifier processes and the operator's commands.
#include <signal.h>

#include <iostream>
#include <string>
#include <vector>

#include "board/BoardCommands.h"
#include "board/BoardOptions.h"
#include "board/VerifierWorker.h"
#include "replay-format/ShownText.h"

int main(int argc, char* argv[]) {
    // A client or verifier that goes away mid-write is an error to handle, not a reason to die.
    signal(SIGPIPE, SIG_IGN);
    BoardOptions options;
    std::string error;
    if (!ParseBoardArguments({argv + 1, argv + argc}, options, error)) {
        std::cerr << "vorblex-board: " << Escaped(error) << "\n" << BoardUsage;
        return 2;
    }
    switch (options.command) {
        case BoardCommand::Help:
            std::cout << BoardUsage;
            return 0;
        case BoardCommand::VerifierProcess:
            return RunVerifierWorker(options.maxFrames);
        case BoardCommand::List:
            return ListGames(options);
        case BoardCommand::Remove:
            return RemoveGame(options);
        case BoardCommand::Release:
            return ReleaseName(options);
        case BoardCommand::Check:
            return CheckGames(options);
        case BoardCommand::Serve:
            break;
    }
    return ServeBoard(options, argv[0]);
}
