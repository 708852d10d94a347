// The board's addresses: the API, the game page under /play/, and the board's own page.
#pragma once

#include <string>

#include "board/BoardHttpServer.h"
#include "board/BoardService.h"
#include "board/PageFiles.h"

struct RouteSettings {
    std::string gamePage;      // the built game page, served under /play/
    std::string boardPage;     // the board's own page, served at /
    bool behindProxy = false;  // the client's address is the last in X-Forwarded-For
};

void AddBoardRoutes(BoardHttpServer& server, BoardService& service, const RouteSettings& settings);
