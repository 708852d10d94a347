// How a request's body is framed, and how big and slow a request may be, read by the board
// itself from raw requests: a framing that two readers could take two ways is refused with 400
// and the connection closed, so a request sent behind it on the same connection is never
// answered; each other bound has its own status.
#include <gtest/gtest.h>

#include <string>

#include "BoardProcess.h"

namespace {

const std::string Next = "GET /api/games HTTP/1.1\r\nHost: b\r\nConnection: close\r\n\r\n";

std::string Post(const std::string& fields, const std::string& body) {
    return "POST /api/games HTTP/1.1\r\nHost: b\r\nX-Vorblex-Name: framing\r\n" + fields + "\r\n" +
           body;
}

std::string WithLength(std::size_t bytes) {
    return Post("Content-Length: " + std::to_string(bytes) + "\r\n", std::string(bytes, '#'));
}

enum class Sent { ThenAnother, Alone };

}  // namespace

TEST(BoardFraming, EachFramingIsTakenOneWayOrRefused) {
    BoardProcess board({"--request-seconds", "2", "--rate", "1000"});
    ASSERT_NE(board.Port(), 0) << board.Log();
    const struct {
        const char* what;
        std::string request;
        Sent sent;
        int status;
    } cases[] = {
        {"a GET", "GET /api/games HTTP/1.1\r\nHost: b\r\n\r\n", Sent::ThenAnother, 200},
        {"a replay of 5 bytes", Post("Content-Length: 5\r\n", "#####"), Sent::ThenAnother, 422},
        {"a length with spaces around it", Post("Content-Length: \t5 \r\n", "#####"),
         Sent::ThenAnother, 422},
        {"a replay of 1 MiB", WithLength(1024 * 1024), Sent::ThenAnother, 422},
        {"a length with a sign", Post("Content-Length: +5\r\n", "#####"), Sent::ThenAnother, 400},
        {"a negative length", Post("Content-Length: -1\r\n", ""), Sent::ThenAnother, 400},
        {"a length in hexadecimal", Post("Content-Length: 0x10\r\n", ""), Sent::ThenAnother, 400},
        {"a list of lengths", Post("Content-Length: 5,5\r\n", "#####"), Sent::ThenAnother, 400},
        {"a space inside the length", Post("Content-Length: 5 0\r\n", "#####"), Sent::ThenAnother,
         400},
        {"a length past 64 bits", Post("Content-Length: 99999999999999999999\r\n", ""),
         Sent::ThenAnother, 400},
        {"two lengths", Post("Content-Length: 5\r\nContent-Length: 6\r\n", "######"),
         Sent::ThenAnother, 400},
        {"one length twice", Post("Content-Length: 5\r\nContent-Length: 5\r\n", "#####"),
         Sent::ThenAnother, 400},
        {"a length and chunked",
         Post("Content-Length: 5\r\nTransfer-Encoding: chunked\r\n", "5\r\n#####\r\n0\r\n\r\n"),
         Sent::ThenAnother, 400},
        {"a space before the colon", Post("Content-Length : 5\r\n", "#####"), Sent::ThenAnother,
         400},
        {"a folded line", Post("Content-Length: 5\r\nX-Vorblex-Claim: a\r\n b\r\n", "#####"),
         Sent::ThenAnother, 400},
        {"HTTP/2's preface", "PRI * HTTP/2.0\r\n\r\nSM\r\n\r\n", Sent::ThenAnother, 400},
        {"a body with a GET", "GET /api/games HTTP/1.1\r\nContent-Length: 5\r\n\r\n#####",
         Sent::ThenAnother, 400},
        // The chunk-size line's extension alone could be gigabytes: it is never read.
        {"a chunked body", Post("Transfer-Encoding: chunked\r\n", "5;" + std::string(60000, 'x')),
         Sent::ThenAnother, 411},
        {"chunked after identity", Post("Transfer-Encoding: identity, chunked\r\n", "0\r\n\r\n"),
         Sent::ThenAnother, 411},
        {"a POST without a length", Post("", ""), Sent::ThenAnother, 411},
        {"a body over 1 MiB", WithLength(1024 * 1024 + 1), Sent::ThenAnother, 413},
        {"a compressed body", Post("Content-Length: 5\r\nContent-Encoding: gzip\r\n", "#####"),
         Sent::ThenAnother, 415},
        {"a request line of 5000 bytes",
         "GET /" + std::string(5000, 'a') + " HTTP/1.1\r\nHost: b\r\n\r\n", Sent::ThenAnother, 414},
        {"a head of 9000 bytes",
         "GET / HTTP/1.1\r\nHost: b\r\nX-Pad: " + std::string(9000, 'p') + "\r\n\r\n",
         Sent::ThenAnother, 431},
        {"a head that stops halfway", "GET /api/games HTTP/1.1\r\nHost: b\r\n", Sent::Alone, 408},
        {"a body that stops halfway", Post("Content-Length: 100\r\n", "#####"), Sent::Alone, 408},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        const bool another = row.sent == Sent::ThenAnother;
        const RawAnswer answer = Exchange(board.Port(), row.request + (another ? Next : ""));
        EXPECT_EQ(answer.Status(), row.status) << answer.bytes.substr(0, 300);
        EXPECT_TRUE(answer.closed);
        // A refused request is the connection's last: what follows it could be anything.
        const bool refused = row.status != 200 && row.status != 422;
        if (another) {
            EXPECT_EQ(answer.Responses(), refused ? 1 : 2) << answer.bytes.substr(0, 600);
        }
    }
}
