// The refusal is written by the board itself: the library never saw the request, and a client
// that framed it badly gets no second request read on the same connection.
#include "board/EdgeRefusal.h"

#include <poll.h>
#include <sys/socket.h>

#include <chrono>
#include <nlohmann/json.hpp>

namespace {

// How long, and how much, the board still reads from a refused client before closing.
constexpr std::chrono::milliseconds DrainTime{1000};
constexpr std::size_t DrainBytes = 2 * 1024 * 1024;

const char* StatusText(int status) {
    switch (status) {
        case 408:
            return "Request Timeout";
        case 411:
            return "Length Required";
        case 413:
            return "Content Too Large";
        case 414:
            return "URI Too Long";
        case 415:
            return "Unsupported Media Type";
        case 431:
            return "Request Header Fields Too Large";
        case 503:
            return "Service Unavailable";
        default:
            return "Bad Request";
    }
}

}  // namespace

HeadRefusal RefusalOf(HeadReading reading) {
    switch (reading) {
        case HeadReading::TooSlow:
            return HeadRefusal{408, "the request did not arrive in time"};
        case HeadReading::LineTooLong:
            return HeadRefusal{414, "the request line is too long"};
        case HeadReading::TooLarge:
            return HeadRefusal{431, "the request's headers are too large"};
        case HeadReading::Read:
        case HeadReading::Closed:
            break;
    }
    return HeadRefusal{400, "bad request"};
}

std::string RefusalResponse(const HeadRefusal& refusal, const std::string& target) {
    const bool api = target.starts_with("/api/");
    const std::string body =
        api ? nlohmann::json{{"error", refusal.reason}}.dump() + "\n" : refusal.reason + "\n";
    return "HTTP/1.1 " + std::to_string(refusal.status) + " " + StatusText(refusal.status) +
           "\r\nContent-Type: " + (api ? "application/json" : "text/plain; charset=utf-8") +
           "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\nCache-Control: no-store\r\nX-Content-Type-Options: "
           "nosniff\r\n\r\n" +
           body;
}

// Closing a socket with bytes still unread makes the kernel reset the connection, which can
// throw the refusal away before the client reads it; reading on for a moment lets it arrive.
void CloseAfterRefusal(int sock) {
    ::shutdown(sock, SHUT_WR);
    const auto until = std::chrono::steady_clock::now() + DrainTime;
    std::size_t drained = 0;
    char bytes[16 * 1024];
    while (drained < DrainBytes) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            until - std::chrono::steady_clock::now());
        pollfd entry{sock, POLLIN, 0};
        if (left.count() <= 0 || poll(&entry, 1, static_cast<int>(left.count())) <= 0) return;
        const ssize_t got = recv(sock, bytes, sizeof bytes, 0);
        if (got <= 0) return;
        drained += static_cast<std::size_t>(got);
    }
}
