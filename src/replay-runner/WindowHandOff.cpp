// The windowed playback is looked for beside the running program, never on the PATH, so a
// build always starts its own.
#include "replay-runner/WindowHandOff.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Builds the path and argument list of the windowed player, then swaps this process for it with
// execv. Control comes back only when execv fails, and the caller then gets CannotStart as the
// exit status.
constexpr int CannotStart = 2;

std::filesystem::path ThisProgram(const char* argv0) {
    std::error_code fault;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", fault);
    return fault ? std::filesystem::absolute(argv0, fault) : self;
}

}  // namespace

int HandToWindowPlayback(const ReplayOptions& options, const char* argv0) {
    const std::string program =
        (ThisProgram(argv0).parent_path() / "vorblex-replay-window").string();
    std::vector<std::string> arguments{program, *options.replayFile};
    // Without --frames, options.frames is only the default, and passing it on would turn it into
    // an explicit limit.
    if (options.framesGiven) {
        arguments.insert(arguments.end(), {"--frames", std::to_string(options.frames)});
    }
    // argv points into the strings of arguments, so that vector must stay unchanged until execv,
    // which needs the closing null.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    std::cerr << "vorblex-replay: cannot start " << program
              << " for --window: " << std::strerror(errno) << "\n";
    return CannotStart;
}
