// GET /api/health: 200 only when the database answers and every verifier runs; a verifier that
// ended is replaced without a game to start it, so the board is healthy again on its own.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "BoardProcess.h"
#include "board/BoardHealth.h"

// Checks the answer without starting a board. The counts are given as alive, then total: {true, 1,
// 2} is one of two running, hence 503. With {true, 0, 0} the counts are equal, yet a board with no
// verifier still fails. Bodies are compared as whole strings, so the order of the keys matters
// too.
TEST(BoardHealth, HealthyOnlyWithTheDatabaseAndEveryVerifier) {
    const struct {
        const char* what;
        BoardHealth health;
        int status;
        const char* body;
    } cases[] = {
        {"all well",
         {true, 2, 2},
         200,
         R"({"database":"ok","status":"ok","verifiers":2,"verifiersAlive":2})"},
        {"the database unreachable",
         {false, 2, 2},
         503,
         R"({"database":"unreachable","status":"failing","verifiers":2,"verifiersAlive":2})"},
        {"a verifier down",
         {true, 1, 2},
         503,
         R"({"database":"ok","status":"failing","verifiers":2,"verifiersAlive":1})"},
        {"no verifier at all",
         {true, 0, 0},
         503,
         R"({"database":"ok","status":"failing","verifiers":0,"verifiersAlive":0})"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        const ApiAnswer answer = HealthAnswer(row.health);
        EXPECT_EQ(answer.status, row.status);
        EXPECT_EQ(answer.body, row.body);
    }
}

namespace {

// Exceptions are turned off in the parser, so an answer without a body or with broken JSON gives a
// discarded value, and the test fails on its status instead of throwing.
nlohmann::json HealthOf(const BoardProcess& board, int& status) {
    const RawAnswer answer =
        Exchange(board.Port(), "GET /api/health HTTP/1.1\r\nHost: b\r\nConnection: close\r\n\r\n");
    status = answer.Status();
    const std::size_t body = answer.bytes.find("\r\n\r\n");
    return nlohmann::json::parse(body == std::string::npos ? "" : answer.bytes.substr(body + 4),
                                 nullptr, false);
}

// The board's health, once it is 200 or after a few seconds.
int SettledStatus(const BoardProcess& board, nlohmann::json& body) {
    // Asks up to 50 times, 100 ms apart, and stops at the first 200. If none comes, the status and
    // body of the last try are left for the failure message.
    int status = 0;
    for (int tries = 0; tries < 50; ++tries) {
        body = HealthOf(board, status);
        if (status == 200) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return status;
}

}  // namespace

TEST(BoardHealth, AnsweredAndWellAgainAfterEveryVerifierIsKilled) {
    BoardProcess board({"--verifiers", "2"});
    ASSERT_NE(board.Port(), 0) << board.Log();
    nlohmann::json body;
    ASSERT_EQ(SettledStatus(board, body), 200) << body;
    EXPECT_EQ(body["verifiersAlive"], 2);
    // The board's child processes are taken to be its verifiers, so their number must match the
    // --verifiers option.
    const std::vector<pid_t> before = ChildrenOf(board.Pid());
    ASSERT_EQ(before.size(), 2u);
    for (pid_t verifier : before) kill(verifier, SIGKILL);
    // Gives the board time to notice the deaths; an immediate request might still be answered from
    // the state before them.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(SettledStatus(board, body), 200) << body;
    const std::vector<pid_t> after = ChildrenOf(board.Pid());
    EXPECT_EQ(after.size(), 2u);
    // Two children alone would not prove a replacement, so none of the old process ids may remain
    // among them. No game is sent in between, so the board started the new ones on its own.
    for (pid_t verifier : before) {
        EXPECT_EQ(std::count(after.begin(), after.end(), verifier), 0);
    }
}
