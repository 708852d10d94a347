// posix_spawn, not fork: the test program may already run threads of gtest's.
#include "BoardProcess.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

// Runs the board program as a child process and talks raw HTTP to it over loopback sockets. The
// constructor spawns the board with its stderr going to a log file, then rereads that file until
// PortIn finds the address in it; the port found there is what tests pass to the request
// functions. Submit and Exchange both end in ExchangeFrom, which gets its socket from ConnectFrom
// and collects bytes into a RawAnswer for Status and Responses to parse. Spawned programs are
// handed this process's environment through environ.
extern char** environ;

namespace {

// mkdtemp writes the unique name over the X's in place, hence a mutable string. On failure the
// path is empty.
std::filesystem::path NewFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "vorblex-board-XXXXXX").string();
    return mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
}

int PortIn(const std::string& log) {
    static const std::regex Serving(R"(serving http://127\.0\.0\.1:(\d+)/)");
    std::smatch found;
    return std::regex_search(log, found, Serving) ? std::stoi(found[1]) : 0;
}

}  // namespace

// The caller owns the returned socket and must close it.
int ConnectFrom(const char* localAddress, int port, int receiveBuffer) {
    const int sock = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Must come before connect, because TCP settles its window scaling during the handshake.
    if (receiveBuffer > 0) {
        setsockopt(sock, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    }
    // The port stays zero, so the system picks a free one; only the source address is fixed.
    sockaddr_in local{};
    local.sin_family = AF_INET;
    if (inet_pton(AF_INET, localAddress, &local.sin_addr) != 1 ||
        bind(sock, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
        close(sock);
        return -1;
    }
    // A board that accepts nothing leaves a connect waiting for minutes otherwise.
    const timeval connectWait{5, 0};
    // On Linux the send timeout also bounds connect. It stays on the socket for later sends unless
    // replaced, as ExchangeFrom does.
    setsockopt(sock, SOL_SOCKET, SO_SNDTIMEO, &connectWait, sizeof connectWait);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(sock);
        return -1;
    }
    return sock;
}

BoardProcess::BoardProcess(std::vector<std::string> options) : folder(NewFolder()) {
    std::vector<std::string> words{VORBLEX_BOARD_PROGRAM, "--listen", "127.0.0.1:0", "--data",
                                   (folder / "data").string()};
    words.insert(words.end(), options.begin(), options.end());
    std::vector<char*> arguments;
    // These pointers reach into the strings of words, so words must not change from here until the
    // spawn has returned.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string log = (folder / "board.log").string();
    // Only descriptor 2 is redirected; the board's stdout remains that of the test program.
    posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (posix_spawn(&pid, words[0].c_str(), &actions, nullptr, arguments.data(), environ) != 0) {
        pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    // Up to 200 waits of 50 ms, about 10 seconds in all. A failed spawn skips the loop and leaves
    // the port at 0.
    for (int tries = 0; pid > 0 && port == 0 && tries < 200; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        port = PortIn(Log());
    }
}

BoardProcess::~BoardProcess() {
    // The guard matters: kill with a pid of -1 would signal every process the user may signal.
    // Waiting for the exit also reaps the child before its folder is removed.
    if (pid > 0) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    // The overload taking an error code reports a failed removal without throwing from the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

std::string BoardProcess::Log() const {
    std::ifstream file(folder / "board.log", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

int RawAnswer::Status() const {
    // "HTTP/1.1 " is 9 characters and the status 3 more, so anything under 12 bytes holds no whole
    // status.
    if (!bytes.starts_with("HTTP/1.1 ") || bytes.size() < 12) return 0;
    return std::stoi(bytes.substr(9, 3));
}

// Each response in turn: its head, then as many bytes as its Content-Length says.
int RawAnswer::Responses() const {
    static const std::regex Length(R"(\r\nContent-Length: *(\d+)\r\n)", std::regex::icase);
    int count = 0;
    for (std::size_t at = 0; bytes.compare(at, 9, "HTTP/1.1 ") == 0; ++count) {
        const std::size_t headEnd = bytes.find("\r\n\r\n", at);
        // A response whose head was cut off still counts as one.
        if (headEnd == std::string::npos) return count + 1;
        // Keeps the line break of the last header, since Length needs one on both sides of the
        // field.
        const std::string head = bytes.substr(at, headEnd + 2 - at);
        std::smatch found;
        const std::size_t body = std::regex_search(head, found, Length) ? std::stoul(found[1]) : 0;
        // With a head ending at 100 and a Content-Length of 20, the next response starts at 124.
        at = headEnd + 4 + body;
    }
    return count;
}

RawAnswer Exchange(int port, std::string_view request, std::chrono::milliseconds wait) {
    return ExchangeFrom("127.0.0.1", port, request, wait);
}

RawAnswer ExchangeFrom(const char* localAddress, int port, std::string_view request,
                       std::chrono::milliseconds wait) {
    RawAnswer answer;
    const int sock = ConnectFrom(localAddress, port);
    if (sock < 0) return answer;
    // Splits the wait into seconds and microseconds: 1500 ms becomes 1 and 500000.
    timeval timeout{static_cast<time_t>(wait.count() / 1000),
                    static_cast<suseconds_t>(wait.count() % 1000 * 1000)};
    setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    setsockopt(sock, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    while (!request.empty()) {
        const ssize_t sent = send(sock, request.data(), request.size(), MSG_NOSIGNAL);
        // A failed send does not end the exchange: the board may have answered and closed before
        // taking the whole request, and that answer is still read.
        if (sent <= 0) break;
        request.remove_prefix(static_cast<std::size_t>(sent));
    }
    const auto until = std::chrono::steady_clock::now() + wait;
    char bytes[16 * 1024];
    // The clock is checked between reads only, and one recv may itself block for the full wait.
    while (std::chrono::steady_clock::now() < until) {
        const ssize_t got = recv(sock, bytes, sizeof bytes, 0);
        if (got <= 0) {
            // A timed-out recv also returns -1 but with another errno, so closed stays false.
            answer.closed = got == 0 || errno == ECONNRESET;
            break;
        }
        answer.bytes.append(bytes, static_cast<std::size_t>(got));
    }
    close(sock);
    return answer;
}

std::string SubmissionRequest(const std::string& replay, const std::string& name) {
    return "POST /api/games HTTP/1.1\r\nHost: b\r\nConnection: close\r\nX-Vorblex-Name: " + name +
           "\r\nContent-Length: " + std::to_string(replay.size()) + "\r\n\r\n" + replay;
}

RawAnswer Submit(int port, const std::string& replay, const std::string& name) {
    return Exchange(port, SubmissionRequest(replay, name), std::chrono::seconds(60));
}

std::string IdleGameCutShort(int frames) {
    const std::filesystem::path folder = NewFolder();
    const std::string path = (folder / "idle.replay").string();
    std::string framesText = std::to_string(frames);
    std::vector<char*> arguments{const_cast<char*>(VORBLEX_TEST_GAMES_PROGRAM),
                                 const_cast<char*>("--idle"), const_cast<char*>(path.c_str()),
                                 framesText.data(), nullptr};
    pid_t recorder = -1;
    // Starts as a failure, so a recorder that cannot be spawned gives an empty result just like
    // one that exits with an error.
    int status = 1;
    if (posix_spawn(&recorder, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0) {
        waitpid(recorder, &status, 0);
    }
    std::ifstream file(path, std::ios::binary);
    std::string kept;
    for (std::string line; status == 0 && std::getline(file, line);) {
        if (!line.starts_with("end ")) kept += line + "\n";
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return kept;
}

std::string RecordedGame(const char* name) {
    std::ifstream file(std::filesystem::path(VORBLEX_SOURCE_DIR) / "tests" / "replays" / name,
                       std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// Linux lists children per thread, so the list of each task has to be read to find them all.
std::vector<pid_t> ChildrenOf(pid_t parent) {
    std::vector<pid_t> children;
    const std::filesystem::path tasks = "/proc/" + std::to_string(parent) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks)) {
        std::ifstream file(task.path() / "children");
        for (pid_t child = 0; file >> child;) children.push_back(child);
    }
    return children;
}
