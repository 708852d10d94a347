// The connection loop is the library's own (keep-alive up to a count, then close), with the
// board's stream in place of the library's and the board's reading of each head before it.
#include "board/BoardHttpServer.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>

#include "board/ClientAddress.h"
#include "board/EdgeRefusal.h"
#include "board/RequestLog.h"

namespace {
// How often an idle connection looks whether the server is stopping.
constexpr int IdleSliceMs = 100;

thread_local std::chrono::steady_clock::time_point requestStart;
thread_local std::string peerAddress;

// The library would decode percent escapes in every value and read each only up to a NUL; the
// routes see the values as they were sent, and decode what they take once.
void TakeFieldsAsSent(httplib::Request& request, const RequestHead& head) {
    for (const HeadField& field : head.fields) request.headers.erase(field.name);
    for (const HeadField& field : head.fields) request.headers.emplace(field.name, field.value);
}

// No page of the board needs part of a file, and the library answers any number of ranges, each
// a copy of the bytes asked for: every answer is whole.
void ForgetRanges(RequestHead& head) {
    RemoveFields(head, "Range");
    RemoveFields(head, "If-Range");
}

std::string OrDash(const std::string& text) { return text.empty() ? "-" : text; }

}  // namespace

std::chrono::steady_clock::time_point BoardHttpServer::RequestStart() { return requestStart; }
const std::string& BoardHttpServer::PeerAddress() { return peerAddress; }

ConnectionThreads::ConnectionThreads(int chosenCap) : cap(std::max(1, chosenCap)) {
    for (int i = 0; i < cap; ++i) threads.emplace_back([this] { Serve(); });
}

ConnectionThreads::~ConnectionThreads() { shutdown(); }

void ConnectionThreads::enqueue(std::function<void()> connection) {
    std::unique_lock lock(mutex);
    changed.wait(lock,
                 [this] { return stopping || busy + static_cast<int>(waiting.size()) < cap; });
    waiting.push_back(std::move(connection));
    changed.notify_all();
}

void ConnectionThreads::shutdown() {
    {
        std::lock_guard lock(mutex);
        if (stopping && threads.empty()) return;
        stopping = true;
    }
    changed.notify_all();
    for (std::thread& thread : threads) thread.join();
    threads.clear();
}

void ConnectionThreads::Serve() {
    for (;;) {
        std::function<void()> connection;
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [this] { return stopping || !waiting.empty(); });
            if (waiting.empty()) return;
            connection = std::move(waiting.front());
            waiting.pop_front();
            ++busy;
        }
        connection();
        {
            std::lock_guard lock(mutex);
            --busy;
        }
        changed.notify_all();
    }
}

BoardHttpServer::BoardHttpServer(StreamLimits chosen, int connectionCap, int connectionsPerAddress,
                                 bool proxied)
    : limits(chosen),
      behindProxy(proxied),
      connectionsByAddress(proxied ? 0 : connectionsPerAddress) {
    new_task_queue = [connectionCap] { return new ConnectionThreads(connectionCap); };
}

bool BoardHttpServer::WaitForNextRequest(TimedSocketStream& stream, int sock) {
    if (stream.HasBuffered()) return true;
    const auto until =
        std::chrono::steady_clock::now() + std::chrono::seconds(keep_alive_timeout_sec_);
    while (svr_sock_ != INVALID_SOCKET && std::chrono::steady_clock::now() < until) {
        pollfd entry{sock, POLLIN, 0};
        const int ready = poll(&entry, 1, IdleSliceMs);
        if (ready > 0) return true;
        if (ready < 0 && errno != EINTR) return false;
    }
    return false;
}

bool BoardHttpServer::ServeOneRequest(TimedSocketStream& stream, bool last) {
    stream.BeginRequest();
    requestStart = std::chrono::steady_clock::now();
    std::string text;
    const HeadReading reading = stream.ReadHead(text);
    if (reading == HeadReading::Closed) return false;
    HeadCheck check = reading == HeadReading::Read ? CheckRequestHead(text, limits.largestBody)
                                                   : HeadCheck{{}, RefusalOf(reading)};
    if (check.refusal) {
        Refuse(stream, check);
        return false;
    }
    ForgetRanges(check.head);
    stream.GiveBack(HeadText(check.head));
    bool closed = false;
    const bool served = process_request(stream, last, closed, [&check](httplib::Request& request) {
        TakeFieldsAsSent(request, check.head);
    });
    return served && !closed && !stream.Broken();
}

void BoardHttpServer::Refuse(TimedSocketStream& stream, const HeadCheck& check, Linger linger) {
    const std::string response = RefusalResponse(*check.refusal, check.head.target);
    stream.write(response.data(), response.size());
    const auto took = std::chrono::steady_clock::now() - requestStart;
    const std::string address =
        ClientAddress(peerAddress, FieldValue(check.head, "X-Forwarded-For"), behindProxy);
    std::cerr << RequestLogLine(
                     LogTimeNow(), OrDash(address), OrDash(check.head.method),
                     OrDash(check.head.target), check.refusal->status,
                     std::chrono::duration_cast<std::chrono::milliseconds>(took).count()) +
                     "\n";
    if (linger == Linger::Yes) CloseAfterRefusal(stream.socket());
}

void BoardHttpServer::ServeConnection(TimedSocketStream& stream, int sock) {
    for (std::size_t left = keep_alive_max_count_; left > 0; --left) {
        if (!WaitForNextRequest(stream, sock) || !ServeOneRequest(stream, left == 1)) break;
    }
}

// A connection past its address's share is answered at once, before anything it sends is
// read, and closed: it never holds a thread longer than that.
bool BoardHttpServer::process_and_close_socket(socket_t sock) {
    TimedSocketStream stream(sock, limits);
    int port = 0;
    stream.get_remote_ip_and_port(peerAddress, port);
    requestStart = std::chrono::steady_clock::now();
    if (connectionsByAddress.TryOpen(peerAddress)) {
        ServeConnection(stream, sock);
        connectionsByAddress.Close(peerAddress);
    } else {
        // Not drained as other refusals are: an address holding its share already is owed no
        // thread for a second more.
        Refuse(stream, HeadCheck{{}, HeadRefusal{503, "too many connections from this address"}},
               Linger::No);
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return true;
}
