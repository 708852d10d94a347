// The HTTP library's server with the board's bounds on connections: a cap on how many are open
// (past it, no more are accepted until one closes), each served through a TimedSocketStream,
// and each request's head read and checked by the board before the library reads it.
#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "board/AddressConnections.h"
#include "board/RequestHead.h"
#include "board/TimedSocketStream.h"

// One thread per open connection, up to the cap. Handing it a connection when every thread is
// busy waits for one to finish: the accepting loop stops, and new clients wait in the kernel's
// queue (and are refused when that is full) instead of costing the board memory.
class ConnectionThreads : public httplib::TaskQueue {
public:
    explicit ConnectionThreads(int cap);
    ~ConnectionThreads() override;

    void enqueue(std::function<void()> connection) override;
    void shutdown() override;

private:
    void Serve();

    int cap;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> waiting;
    int busy = 0;
    bool stopping = false;
    std::vector<std::thread> threads;
};

class BoardHttpServer : public httplib::Server {
public:
    // behindProxy: the client's address is the last in X-Forwarded-For, and the cap on each
    // address's connections is the proxy's to keep, since every connection comes from it.
    BoardHttpServer(StreamLimits limits, int connectionCap, int connectionsPerAddress,
                    bool behindProxy);

    // When the request being served on this thread began: the request log's milliseconds.
    static std::chrono::steady_clock::time_point RequestStart();
    // The connection's own peer, for a request the library refused before reading its address.
    static const std::string& PeerAddress();

private:
    bool process_and_close_socket(socket_t sock) override;
    bool WaitForNextRequest(TimedSocketStream& stream, int sock);
    // Whether the connection may carry another request.
    bool ServeOneRequest(TimedSocketStream& stream, bool last);
    // Linger::Yes reads on for a moment before closing, so the client can read the refusal.
    enum class Linger { Yes, No };
    void Refuse(TimedSocketStream& stream, const HeadCheck& check, Linger linger = Linger::Yes);
    void ServeConnection(TimedSocketStream& stream, int sock);

    StreamLimits limits;
    bool behindProxy;
    AddressConnections connectionsByAddress;
};
