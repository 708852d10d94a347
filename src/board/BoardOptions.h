// vorblex-board's command line: serving, and the operator's two commands on the machine.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/ReplayAdmission.h"

enum class BoardCommand { Serve, List, Remove, Release, Check, Help, VerifierProcess };

struct BoardOptions {
    BoardCommand command = BoardCommand::Serve;
    std::string host = "127.0.0.1";
    int port = 8080;
    std::string dataFolder = "board-data";
    std::optional<std::string> databaseUrl;  // postgresql://...: every piece of state there
    std::optional<std::string> gamePage;     // the built game page (default: beside the program)
    std::optional<std::string> boardPage;    // the board's own page (default: beside the program)
    int ratePerMinute = 30;
    // Frames of verification a minute from one address: a minute of play costs 3600.
    long long framesPerMinute = 1'000'000;
    int maxFrames = DefaultMaxFrames;
    int verifiers = 0;  // 0: one per core
    int queue = 64;
    int connections = 128;
    int connectionsPerAddress = 16;  // 0: no cap; never applied behind a proxy
    int requestSeconds = 30;
    bool behindProxy = false;
    // For tests only: the board's day (which days' challenges it shows, which take games) is
    // this one ("YYYY-MM-DD") instead of the real UTC day.
    std::optional<std::string> testToday;
    std::int64_t removeId = 0;
    std::string releaseName;  // as the operator typed it
};

// False with a message in error when the arguments make no sense.
bool ParseBoardArguments(const std::vector<std::string>& arguments, BoardOptions& options,
                         std::string& error);

extern const char* const BoardUsage;
