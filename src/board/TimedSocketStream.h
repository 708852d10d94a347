// A connection's socket as the HTTP library reads it, with bounds of the board's own: a
// request's head is read by the board first, at most 8 KiB of it and 4 KiB of its request line,
// and a whole request must arrive within a time limit however slowly its bytes trickle in.
#pragma once

#include <httplib.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct StreamLimits {
    std::chrono::milliseconds readTimeout{5000};  // for each wait for more bytes
    std::chrono::milliseconds writeTimeout{5000};
    std::chrono::milliseconds wholeRequest{30000};  // head and body of one request
    // Past a moment's grace, a request must arrive and an answer be taken at least this fast
    // on average: a client slower than that is cut off instead of holding its connection.
    std::chrono::milliseconds slowGrace{5000};
    std::uint64_t slowestBytesPerSecond = 8 * 1024;
    std::size_t largestHead = 8 * 1024;
    std::size_t longestRequestLine = 4 * 1024;
    std::uint64_t largestBody = 1024 * 1024;
};

enum class HeadReading { Read, Closed, TooSlow, LineTooLong, TooLarge };

class TimedSocketStream : public httplib::Stream {
public:
    TimedSocketStream(int socket, StreamLimits chosen) : sock(socket), limits(chosen) {}

    // At the start of each request on the connection: its reading and its answer's writing are
    // timed from here.
    void BeginRequest();
    // The request's head, through its empty line, within the head's bounds and the request's
    // time; anything else leaves the connection broken.
    HeadReading ReadHead(std::string& head);
    // Bytes for the library to read before the rest of the connection's.
    void GiveBack(std::string_view bytes);
    // Bytes already read from the socket but not yet handed to the library.
    bool HasBuffered() const { return bufferAt < buffer.size(); }
    // A request ran out of time or its head was refused: nothing more is read from the
    // connection, whose next bytes could be anything.
    bool Broken() const { return broken; }

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return sock; }

private:
    enum class Filled { Got, Closed, TooSlow };
    Filled Fill();
    std::chrono::steady_clock::time_point ReadDeadline() const;
    std::chrono::steady_clock::time_point WriteDeadline() const;
    bool WritableBefore(std::chrono::steady_clock::time_point deadline) const;
    void CutOff();
    HeadReading Broke(HeadReading why);

    int sock;
    StreamLimits limits;
    std::chrono::steady_clock::time_point deadline;
    std::chrono::steady_clock::time_point requestBegan;
    std::optional<std::chrono::steady_clock::time_point> answerBegan;
    std::uint64_t bytesRead = 0;
    std::uint64_t bytesWritten = 0;
    std::string buffer;
    std::size_t bufferAt = 0;
    bool broken = false;
};
