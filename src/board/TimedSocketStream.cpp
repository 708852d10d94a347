// The library's own socket stream bounds each read, not a request: a client sending a byte
// every few seconds would hold a connection for hours. This one also reads the head itself,
// which the library bounds only line by line.
#include "board/TimedSocketStream.h"

#include <linux/sockios.h>
#include <netdb.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>

namespace {

constexpr std::size_t ReadChunk = 16 * 1024;

bool Ready(int sock, short events, std::chrono::milliseconds wait) {
    pollfd entry{sock, events, 0};
    for (;;) {
        const int ready = poll(&entry, 1, static_cast<int>(std::max<long long>(0, wait.count())));
        if (ready < 0 && errno == EINTR) continue;
        return ready > 0;
    }
}

void Address(const sockaddr_storage& address, socklen_t length, std::string& ip, int& port) {
    char host[NI_MAXHOST] = "", service[NI_MAXSERV] = "";
    if (getnameinfo(reinterpret_cast<const sockaddr*>(&address), length, host, sizeof host, service,
                    sizeof service, NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
        ip = host;
        port = std::atoi(service);
    }
}

}  // namespace

void TimedSocketStream::BeginRequest() {
    requestBegan = std::chrono::steady_clock::now();
    deadline = requestBegan + limits.wholeRequest;
    answerBegan.reset();
    bytesRead = 0;
    bytesWritten = 0;
}

// Each byte that arrives buys the time it takes at the slowest rate allowed, so a request sent
// at that rate or faster is only ever held to the whole request's time.
std::chrono::steady_clock::time_point TimedSocketStream::ReadDeadline() const {
    return std::min(deadline,
                    requestBegan + limits.slowGrace +
                        std::chrono::milliseconds(bytesRead * 1000 / limits.slowestBytesPerSecond));
}

// Bytes still in the socket's queue have not reached the client: only those it took count, so
// the kernel's buffers cannot hide a reader that takes nothing.
std::chrono::steady_clock::time_point TimedSocketStream::WriteDeadline() const {
    int unsent = 0;
    if (ioctl(sock, SIOCOUTQ, &unsent) != 0) unsent = 0;
    const std::uint64_t taken = bytesWritten - std::min<std::uint64_t>(bytesWritten, unsent);
    return answerBegan.value_or(std::chrono::steady_clock::now()) + limits.slowGrace +
           std::chrono::milliseconds(taken * 1000 / limits.slowestBytesPerSecond);
}

// A head ends at its first empty line ("\r\n\r\n", or "\n\n" from a lax client).
HeadReading TimedSocketStream::ReadHead(std::string& head) {
    head.clear();
    bool lineEnded = false;
    for (;;) {
        if (!HasBuffered()) {
            const Filled filled = Fill();
            if (filled != Filled::Got)
                return Broke(filled == Filled::Closed ? HeadReading::Closed : HeadReading::TooSlow);
        }
        const char byte = buffer[bufferAt++];
        head += byte;
        if (byte == '\n') {
            lineEnded = true;
            if (head.ends_with("\n\n") || head.ends_with("\n\r\n")) return HeadReading::Read;
        }
        if (!lineEnded && head.size() > limits.longestRequestLine) {
            return Broke(HeadReading::LineTooLong);
        }
        if (head.size() > limits.largestHead) return Broke(HeadReading::TooLarge);
    }
}

HeadReading TimedSocketStream::Broke(HeadReading why) {
    broken = true;
    return why;
}

void TimedSocketStream::GiveBack(std::string_view bytes) {
    buffer = std::string(bytes) + buffer.substr(bufferAt);
    bufferAt = 0;
}

bool TimedSocketStream::is_readable() const {
    return HasBuffered() || Ready(sock, POLLIN, limits.readTimeout);
}

bool TimedSocketStream::is_writable() const { return WritableBefore(WriteDeadline()); }

bool TimedSocketStream::WritableBefore(std::chrono::steady_clock::time_point until) const {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        until - std::chrono::steady_clock::now());
    return left.count() > 0 && Ready(sock, POLLOUT, std::min(left, limits.writeTimeout));
}

TimedSocketStream::Filled TimedSocketStream::Fill() {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        ReadDeadline() - std::chrono::steady_clock::now());
    if (left.count() <= 0) return Filled::TooSlow;
    if (!Ready(sock, POLLIN, std::min(left, limits.readTimeout))) return Filled::TooSlow;
    buffer.resize(ReadChunk);
    for (;;) {
        const ssize_t got = recv(sock, buffer.data(), buffer.size(), 0);
        if (got < 0 && errno == EINTR) continue;
        buffer.resize(static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
        bufferAt = 0;
        bytesRead += buffer.size();
        return got > 0 ? Filled::Got : Filled::Closed;
    }
}

ssize_t TimedSocketStream::read(char* ptr, size_t size) {
    if (broken) return -1;
    if (!HasBuffered() && Fill() != Filled::Got) {
        broken = true;
        return -1;
    }
    const std::size_t count = std::min(size, buffer.size() - bufferAt);
    std::copy_n(buffer.data() + bufferAt, count, ptr);
    bufferAt += count;
    return static_cast<ssize_t>(count);
}

// A close would still send everything queued, to a client that takes it as slowly as it likes:
// the connection is reset instead, and the queue thrown away.
void TimedSocketStream::CutOff() {
    const linger abort{1, 0};
    setsockopt(sock, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    broken = true;
}

ssize_t TimedSocketStream::write(const char* ptr, size_t size) {
    if (!answerBegan) answerBegan = std::chrono::steady_clock::now();
    if (!is_writable()) {
        CutOff();
        return -1;
    }
    for (;;) {
        const ssize_t wrote = send(sock, ptr, size, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (wrote < 0 && errno == EINTR) continue;
        // Room the poll saw can be gone by the send: the library's writing loop asks again.
        if (wrote < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return 0;
        if (wrote > 0) bytesWritten += static_cast<std::uint64_t>(wrote);
        return wrote;
    }
}

void TimedSocketStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getpeername(sock, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        Address(address, length, ip, port);
    }
}

void TimedSocketStream::get_local_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        Address(address, length, ip, port);
    }
}
