// Every request the board refuses has its line in the request log with the client's address,
// whether the board refused it at its edge or the HTTP library did.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <thread>

#include "BoardProcess.h"

namespace {

std::string LastLine(const std::string& log) {
    const std::size_t end = log.find_last_not_of('\n');
    if (end == std::string::npos) return {};
    const std::size_t start = log.rfind('\n', end);
    return log.substr(start == std::string::npos ? 0 : start + 1, end - start);
}

// The log line of the request just answered, once the board has written it.
std::string NextLogLine(const BoardProcess& board, std::size_t logBefore) {
    for (int tries = 0; tries < 100; ++tries) {
        const std::string log = board.Log();
        if (log.size() > logBefore && log.ends_with('\n')) return LastLine(log);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return {};
}

}  // namespace

TEST(BoardRefusalLog, NamesTheAddressOfEveryRefusedRequest) {
    BoardProcess board({"--request-seconds", "1"});
    ASSERT_NE(board.Port(), 0) << board.Log();
    const struct {
        const char* what;
        std::string request;
        int status;
    } cases[] = {
        {"a method the library does not know", "FOO / HTTP/1.1\r\nHost: b\r\n\r\n", 400},
        {"a request line that is not one", "GET /\r\n\r\n", 400},
        {"a length with a sign", "POST /api/games HTTP/1.1\r\nContent-Length: +5\r\n\r\n#####",
         400},
        {"a chunked body", "POST /api/games HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", 411},
        {"a head that stops halfway", "GET / HTTP/1.1\r\nHost: b\r\n", 408},
        {"a request line of 5000 bytes", "GET /" + std::string(5000, 'a') + " HTTP/1.1\r\n\r\n",
         414},
        {"a head of 9000 bytes", "GET / HTTP/1.1\r\nX: " + std::string(9000, 'p') + "\r\n\r\n",
         431},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        const std::size_t logBefore = board.Log().size();
        EXPECT_EQ(Exchange(board.Port(), row.request).Status(), row.status);
        const std::string line = NextLogLine(board, logBefore);
        const std::regex logged(R"(^\S+Z 127\.0\.0\.1 \S+ \S+ )" + std::to_string(row.status) +
                                R"( \d+ms$)");
        EXPECT_TRUE(std::regex_match(line, logged)) << line;
    }
}
