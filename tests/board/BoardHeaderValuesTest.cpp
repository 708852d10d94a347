// The name and claim headers are decoded once, by the board: an escape escaped again stays text,
// and a control character is refused before anything else is looked at (the file sent with
// each of these is not a replay, which the board would otherwise refuse with 422).
#include <gtest/gtest.h>

#include <string>

#include "BoardProcess.h"

namespace {

std::string Submission(const std::string& headers) {
    const std::string body = "not a replay\n";
    return "POST /api/games HTTP/1.1\r\nHost: board\r\nConnection: close\r\n" + headers +
           "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

}  // namespace

TEST(BoardHeaderValues, AreDecodedOnceAndControlCharactersRefusedFirst) {
    BoardProcess board;
    ASSERT_NE(board.Port(), 0) << board.Log();
    const struct {
        const char* what;
        std::string headers;
        int status;
        const char* error;
    } cases[] = {
        {"a name escaped twice stays an escape", "X-Vorblex-Name: %2541lice\r\n", 400,
         "a name holds only letters"},
        {"a NUL escaped in the name", "X-Vorblex-Name: q%00r\r\n", 400, "control character"},
        {"a tab escaped in the name", "X-Vorblex-Name: a%09b\r\n", 400, "control character"},
        {"a NUL escaped in the claim", "X-Vorblex-Name: alice\r\nX-Vorblex-Claim: CLAIM%00zzzz\r\n",
         400, "control character"},
        {"a control byte sent raw", "X-Vorblex-Name: q\x01r\r\n", 400, "control character"},
        {"a name escaped once", "X-Vorblex-Name: Zo%C3%AB\r\n", 422, "not a vorblex replay"},
        {"a name in UTF-8 sent raw", "X-Vorblex-Name: Zo\xc3\xab\r\n", 422, "not a vorblex replay"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        const RawAnswer answer = Exchange(board.Port(), Submission(row.headers));
        EXPECT_EQ(answer.Status(), row.status) << answer.bytes;
        EXPECT_NE(answer.bytes.find(row.error), std::string::npos) << answer.bytes;
    }
}
