// The verifier processes as a client sees them: one that died while it waited is replaced
// before a game reaches it, so the game is verified as if nothing had happened.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "BoardProcess.h"

namespace {

// Whether a process has ended (and waits to be reaped).
bool Ended(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(file)), {});
    const std::size_t close = stat.rfind(')');
    return close == std::string::npos || stat.compare(close + 2, 1, "Z") == 0;
}

}  // namespace

TEST(BoardVerifiers, AVerifierKilledWhileItWaitsIsReplacedBeforeTheNextGame) {
    BoardProcess board({"--verifiers", "1"});
    ASSERT_NE(board.Port(), 0) << board.Log();
    const RawAnswer first = Submit(board.Port(), RecordedGame("short-game.replay"), "first");
    ASSERT_EQ(first.Status(), 201) << first.bytes;
    const std::vector<pid_t> verifiers = ChildrenOf(board.Pid());
    ASSERT_EQ(verifiers.size(), 1u);
    kill(verifiers.front(), SIGKILL);
    for (int tries = 0; tries < 100 && !Ended(verifiers.front()); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(Ended(verifiers.front()));
    const RawAnswer next = Submit(board.Port(), RecordedGame("challenge-game.replay"), "next");
    EXPECT_EQ(next.Status(), 201) << next.bytes;
}
