// One address holding as many slow connections as it can open does not keep another address
// out: the board keeps a few of them, cuts off those too slow to send a request or take an
// answer, and a game from elsewhere is answered while the attack goes on.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <thread>
#include <vector>

#include "BoardProcess.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* AttackerAddress = "127.0.0.2";
constexpr int AttackerConnections = 150;
constexpr int ConnectionsPerAddress = 16;  // the board's default
// Whole requests at about 2 bytes a second on every connection, each a little under the time a
// request may take, over and over.
constexpr std::string_view SlowRequest = "GET / HTTP/1.1\r\nHost: b\r\n\r\n";
constexpr auto ByteEvery = 500ms;
constexpr auto ConnectEvery = 20ms;

// Connections from one address, opened a few at a time, each sending SlowRequest a byte at a
// time until stopped. None is opened again once the board has closed it: the load is bounded.
class SlowClients {
public:
    SlowClients(int boardPort, int connections) : port(boardPort), count(connections) {
        opening = std::thread([this] { OpenAll(); });
        trickling = std::thread([this] { Trickle(); });
    }
    ~SlowClients() {
        stop = true;
        opening.join();
        trickling.join();
        for (const Client& client : clients) close(client.sock);
    }
    // Once every connection has been tried, or the time to open them all has gone by: how many
    // the board accepted.
    int WaitUntilOpened() const {
        const auto until = std::chrono::steady_clock::now() + ConnectEvery * count + 2s;
        while (!allTried && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(ConnectEvery);
        }
        return opened;
    }
    int StillOpen() const { return stillOpen; }

private:
    struct Client {
        int sock;
        std::size_t at;  // the next byte of SlowRequest it sends
    };

    // Paced, so that the board has accepted each before the next: its kernel would reset
    // connections that overflowed its listening queue, sparing the board the attack. A connect
    // waits while the board accepts none, so it has a thread of its own.
    void OpenAll() {
        for (int tried = 0; tried < count && !stop; ++tried) {
            const int sock = ConnectFrom(AttackerAddress, port);
            if (sock >= 0) {
                std::lock_guard lock(mutex);
                clients.push_back(Client{sock, 0});
                opened = static_cast<int>(clients.size());
            }
            std::this_thread::sleep_for(ConnectEvery);
        }
        allTried = true;
    }

    void SendNextBytes() {
        std::lock_guard lock(mutex);
        int open = 0;
        for (Client& client : clients) {
            if (send(client.sock, &SlowRequest[client.at], 1, MSG_NOSIGNAL | MSG_DONTWAIT) == 1) {
                client.at = (client.at + 1) % SlowRequest.size();
                ++open;
            }
        }
        stillOpen = open;
    }

    void Trickle() {
        while (!stop) {
            SendNextBytes();
            std::this_thread::sleep_for(ByteEvery);
        }
    }

    int port;
    int count;
    std::mutex mutex;
    std::vector<Client> clients;
    std::atomic<int> opened{0};
    std::atomic<bool> allTried{false};
    std::atomic<bool> stop{false};
    std::atomic<int> stillOpen{0};
    std::thread opening;
    std::thread trickling;
};

}  // namespace

TEST(BoardLockout, ASlowAddressWithManyConnectionsLeavesAnotherAddressServed) {
    BoardProcess board;
    ASSERT_NE(board.Port(), 0) << board.Log();
    SlowClients attack(board.Port(), AttackerConnections);
    ASSERT_GT(attack.WaitUntilOpened(), 0);
    std::this_thread::sleep_for(2s);  // the attack is under way before the game is sent

    const auto sent = std::chrono::steady_clock::now();
    const std::string replay = RecordedGame("short-game.replay");
    const RawAnswer answer =
        Exchange(board.Port(),
                 "POST /api/games HTTP/1.1\r\nHost: b\r\nConnection: close\r\nX-Vorblex-Name: "
                 "legitimate\r\nContent-Length: " +
                     std::to_string(replay.size()) + "\r\n\r\n" + replay,
                 20s);
    const auto took = std::chrono::steady_clock::now() - sent;
    // The attack went on all the while: the game was not let in by its connections timing out.
    std::cout << "the game was answered in "
              << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms with "
              << attack.StillOpen() << " of the attacker's connections still open\n";
    EXPECT_EQ(answer.Status(), 201) << answer.bytes;
    EXPECT_LE(attack.StillOpen(), ConnectionsPerAddress);
}

// Each way a single connection could be held longer than a client needs it.
TEST(BoardLockout, AConnectionIsHeldNoLongerThanItsClientNeedsIt) {
    BoardProcess board({"--request-seconds", "60"});
    ASSERT_NE(board.Port(), 0) << board.Log();
    const std::string get = "GET /api/games HTTP/1.1\r\nHost: b\r\n\r\n";
    std::string twentyFive;
    for (int i = 0; i < 25; ++i) twentyFive += get;
    const struct {
        const char* what;
        std::string request;
        int responses;  // before the board closed the connection
    } cases[] = {
        {"kept alive and then idle", get, 1},
        {"25 requests in one go: 20 are answered", twentyFive, 20},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        const RawAnswer answer = Exchange(board.Port(), row.request, 20s);
        EXPECT_TRUE(answer.closed);
        EXPECT_EQ(answer.Responses(), row.responses);
    }
}

// A head sent at 2 bytes a second is cut off long before the minute a request may take.
TEST(BoardLockout, ARequestSentTooSlowlyIsCutOff) {
    BoardProcess board({"--request-seconds", "60"});
    ASSERT_NE(board.Port(), 0) << board.Log();
    const int sock = ConnectFrom("127.0.0.1", board.Port());
    ASSERT_GE(sock, 0);
    std::string answer;
    char bytes[4096];
    for (std::size_t at = 0; answer.empty() && at < 40; ++at) {
        send(sock, &SlowRequest[at % SlowRequest.size()], 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        std::this_thread::sleep_for(ByteEvery);
        const ssize_t got = recv(sock, bytes, sizeof bytes, MSG_DONTWAIT);
        if (got > 0) answer.assign(bytes, static_cast<std::size_t>(got));
    }
    close(sock);
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 408 ")) << answer;
}

// A client that asks for a large file and takes it at 2 KiB a second is cut off: the board does
// not go on feeding it for as long as it likes, however little it waits for each write.
TEST(BoardLockout, AReaderTooSlowIsCutOff) {
    constexpr std::size_t FileBytes = 32 * 1024 * 1024;
    const std::filesystem::path page = std::filesystem::temp_directory_path() /
                                       ("vorblex-lockout-page-" + std::to_string(getpid()));
    std::filesystem::create_directories(page);
    std::ofstream(page / "large.txt") << std::string(FileBytes, 'x');
    BoardProcess board({"--board-page", page.string()});
    ASSERT_NE(board.Port(), 0) << board.Log();
    const int sock = ConnectFrom("127.0.0.1", board.Port(), 4096);
    ASSERT_GE(sock, 0);
    const std::string request = "GET /large.txt HTTP/1.1\r\nHost: b\r\n\r\n";
    send(sock, request.data(), request.size(), MSG_NOSIGNAL);
    std::size_t received = 0;
    bool closed = false;
    char bytes[1024];
    for (int step = 0; step < 60 && !closed; ++step) {
        const ssize_t got = recv(sock, bytes, sizeof bytes, MSG_DONTWAIT);
        if (got > 0) received += static_cast<std::size_t>(got);
        closed = got == 0 || (got < 0 && errno == ECONNRESET);
        std::this_thread::sleep_for(ByteEvery);
    }
    close(sock);
    std::filesystem::remove_all(page);
    EXPECT_TRUE(closed) << received;
    EXPECT_LT(received, FileBytes) << board.Log();
}
