// What GET /api/health tells a load balancer: whether this board can take games now.
#pragma once

#include "board/BoardService.h"

struct BoardHealth {
    bool databaseReachable = false;
    int verifiersAlive = 0;
    int verifiers = 0;
};

// 200 when the database answers and every verifier process is running, 503 otherwise; the
// body says which, in a few fields, and nothing about the games.
ApiAnswer HealthAnswer(const BoardHealth& health);
