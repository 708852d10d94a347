// A vorblex-board started by a test: on 127.0.0.1 with a port the system picks, its database in a
// folder of its own, stopped when the object goes; and raw requests sent to it over a socket.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class BoardProcess {
public:
    // options are added to --listen and --data.
    explicit BoardProcess(std::vector<std::string> options = {});
    ~BoardProcess();
    BoardProcess(const BoardProcess&) = delete;
    BoardProcess& operator=(const BoardProcess&) = delete;

    // 0 when the board did not start.
    int Port() const { return port; }
    // Its stderr so far: the request log.
    std::string Log() const;
    const std::filesystem::path& Folder() const { return folder; }
    pid_t Pid() const { return pid; }

private:
    std::filesystem::path folder;
    pid_t pid = -1;
    int port = 0;
};

// What came back for one exchange on one connection.
struct RawAnswer {
    std::string bytes;    // everything the board sent before it closed or the wait ran out
    bool closed = false;  // the board closed the connection
    int Status() const;   // of the first response; 0 for none
    int Responses() const;
};

// The processes the board started, its verifiers: each is the child of the thread that drives it.
std::vector<pid_t> ChildrenOf(pid_t parent);

// A file in which no key is pressed for `frames` frames and whose end line is dropped: the
// board refuses it as cut short only once it has played every frame. Empty if it cannot be made.
std::string IdleGameCutShort(int frames);
// A game of the committed fixtures (tests/replays/).
std::string RecordedGame(const char* name);
// A game sent as the page sends it, under a name; the connection is closed after the answer.
RawAnswer Submit(int port, const std::string& replay, const std::string& name);

// A connection to the board on 127.0.0.1 from a loopback address of the caller's choice
// (127.0.0.2 is another client to the board); -1 when it cannot connect. receiveBuffer, when
// not 0, is the socket's receive buffer in bytes, set before connecting.
int ConnectFrom(const char* localAddress, int port, int receiveBuffer = 0);

// Sends the bytes at once (whatever the board still takes of them), then reads until the board
// closes the connection or `wait` has gone by.
RawAnswer Exchange(int port, std::string_view request,
                   std::chrono::milliseconds wait = std::chrono::seconds(5));
// The same from another loopback address.
RawAnswer ExchangeFrom(const char* localAddress, int port, std::string_view request,
                       std::chrono::milliseconds wait);
// A POST of the replay as the page sends it, closing the connection after the answer.
std::string SubmissionRequest(const std::string& replay, const std::string& name);
