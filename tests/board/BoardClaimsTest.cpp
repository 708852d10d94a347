// A claim the client makes itself for a new name cannot be lost with the answer, and an operator
// can give a name a new claim.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <thread>

#include "BoardProcess.h"

// POSIX leaves this declaration to the program; Release passes it on so that the spawned command
// runs in the test's own environment.
extern char** environ;

namespace {

using namespace std::chrono_literals;

// 32 lowercase hex digits, the one form the first test sees accepted; its refused rows each break
// that form in one way.
constexpr const char* PageClaim = "0123456789abcdef0123456789abcdef";

std::string WithClaim(const std::string& replay, const std::string& name,
                      const std::string& claim) {
    return "POST /api/games HTTP/1.1\r\nHost: b\r\nConnection: close\r\nX-Vorblex-Name: " + name +
           "\r\nX-Vorblex-Claim: " + claim +
           "\r\nContent-Length: " + std::to_string(replay.size()) + "\r\n\r\n" + replay;
}

// Allows 60 seconds, since the board plays a game through before it answers.
RawAnswer SubmitWithClaim(const BoardProcess& board, const std::string& replay,
                          const std::string& name, const std::string& claim) {
    return Exchange(board.Port(), WithClaim(replay, name, claim), 60s);
}

// vorblex-board release NAME on the board's database, while the board runs: what it printed.
std::string Release(const BoardProcess& board, const std::string& name) {
    const std::string out = (board.Folder() / "release.out").string();
    const std::string data = (board.Folder() / "data").string();
    std::vector<std::string> words{VORBLEX_BOARD_PROGRAM, "release", name, "--data", data};
    std::vector<char*> arguments;
    // The pointers lead into the strings of words, so words must stay alive and unchanged until
    // the spawn has returned. The list ends with a null, as posix_spawn requires.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptor 1 is opened on the file in the child only, so the test's own standard output
    // stays as it is.
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    // Starts as a failure, so a command that could not be spawned gives an empty string, just like
    // one that exits with an error.
    int status = 1;
    if (posix_spawn(&pid, words[0].c_str(), &actions, nullptr, arguments.data(), environ) == 0) {
        // The file is read only after the child has ended, when its output is complete.
        waitpid(pid, &status, 0);
    }
    posix_spawn_file_actions_destroy(&actions);
    std::ifstream file(out);
    std::string claim;
    std::getline(file, claim);
    return status == 0 ? claim : "";
}

}  // namespace

// The row that succeeds expects no claim in the answer either: the client already holds the one it
// sent.
TEST(BoardClaims, ANewNamesClaimMayComeFromTheClient) {
    BoardProcess board;
    ASSERT_NE(board.Port(), 0) << board.Log();
    const std::string game = RecordedGame("short-game.replay");
    const struct {
        const char* what;
        std::string claim;
        int status;
        bool claimInAnswer;
    } cases[] = {
        {"31 digits: too weak", std::string(PageClaim).substr(1), 400, false},
        {"upper case", "0123456789ABCDEF0123456789ABCDEF", 400, false},
        {"not hex", "0123456789abcdef0123456789abcdeg", 400, false},
        // Last: the game is then stored, and the rows above would be its copies.
        {"32 lowercase hex digits: the client's own", PageClaim, 201, false},
    };
    int row = 0;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        // Each row uses a fresh name, player1 to player4, so that its claim is always one for a
        // new name.
        const RawAnswer answer =
            SubmitWithClaim(board, game, "player" + std::to_string(++row), test.claim);
        EXPECT_EQ(answer.Status(), test.status) << answer.bytes;
        EXPECT_EQ(answer.bytes.find("\"claim\"") != std::string::npos, test.claimInAnswer);
    }
}

TEST(BoardClaims, AnAnswerLostLosesNothing) {
    BoardProcess board;
    ASSERT_NE(board.Port(), 0) << board.Log();
    const std::string first = RecordedGame("short-game.replay");
    // The client gives up at once: it never reads the answer.
    const RawAnswer gaveUp = Exchange(board.Port(), WithClaim(first, "patient", PageClaim), 1ms);
    // Waits up to about 10 seconds for the log to show the 201. Sending again before the game is
    // stored would not test a lost answer.
    for (int tries = 0; tries < 100 && board.Log().find(" 201 ") == std::string::npos; ++tries) {
        std::this_thread::sleep_for(100ms);
    }
    ASSERT_NE(board.Log().find(" 201 "), std::string::npos) << board.Log();
    // The same file with the same claim gives 200, not 201: the game was stored the first time,
    // although the client never read the answer.
    EXPECT_EQ(SubmitWithClaim(board, first, "patient", PageClaim).Status(), 200);
    const std::string next = RecordedGame("challenge-game.replay");
    // A different game is needed here, as the first would count as a copy. Without the claim the
    // name is refused, and with it the same file is stored, so the refusal left nothing behind.
    EXPECT_EQ(Submit(board.Port(), next, "patient").Status(), 403);
    EXPECT_EQ(SubmitWithClaim(board, next, "patient", PageClaim).Status(), 201);
}

TEST(BoardClaims, ReleaseGivesTheNameANewClaimAndTheOldOneNoLongerCounts) {
    BoardProcess board;
    ASSERT_NE(board.Port(), 0) << board.Log();
    ASSERT_EQ(
        SubmitWithClaim(board, RecordedGame("short-game.replay"), "forgetful", PageClaim).Status(),
        201);
    // The new claim also has 32 characters. The old one then gets 403 for a game that the new one
    // can still submit.
    const std::string claim = Release(board, "forgetful");
    ASSERT_EQ(claim.size(), 32u);
    const std::string next = RecordedGame("challenge-game.replay");
    EXPECT_EQ(SubmitWithClaim(board, next, "forgetful", PageClaim).Status(), 403);
    EXPECT_EQ(SubmitWithClaim(board, next, "forgetful", claim).Status(), 201);
    // A name the board does not know makes the command fail or print nothing; Release returns an
    // empty string for both.
    EXPECT_EQ(Release(board, "nobody"), "");
}
