// The connection loop is the library's own (keep-alive up to a count, then close), with the
// board's stream in place of the library's.
#include "board/BoardHttpServer.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace {
// How often an idle connection looks whether the server is stopping.
constexpr int IdleSliceMs = 100;

thread_local std::chrono::steady_clock::time_point requestStart;
}  // namespace

std::chrono::steady_clock::time_point BoardHttpServer::RequestStart() { return requestStart; }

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

BoardHttpServer::BoardHttpServer(StreamLimits chosen, int connectionCap) : limits(chosen) {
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

bool BoardHttpServer::process_and_close_socket(socket_t sock) {
    TimedSocketStream stream(sock, limits);
    bool served = true;
    for (std::size_t left = keep_alive_max_count_; left > 0; --left) {
        if (!WaitForNextRequest(stream, sock)) break;
        stream.BeginRequest();
        requestStart = std::chrono::steady_clock::now();
        bool closed = false;
        served = process_request(stream, left == 1, closed, nullptr);
        if (!served || closed || stream.Broken()) break;
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return served;
}
