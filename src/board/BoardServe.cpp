// Serving: the store, the verifiers, the routes, then the port. SIGINT and SIGTERM stop the
// server; a game being stored is committed or not at all either way.
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <iostream>
#include <thread>

#include "board/BoardCommands.h"
#include "board/BoardRoutes.h"
#include "board/BoardSecret.h"
#include "board/OpenGameStore.h"
#include "board/StoreError.h"
#include "challenge/DayText.h"

namespace {

BoardHttpServer* runningServer = nullptr;
std::atomic<int> stopSignal{0};

void NoteStop(int number) { stopSignal = number; }

// A thread, not the handler, stops the server: stop() is not safe inside a signal handler.
std::thread WatchForStop() {
    struct sigaction action {};
    action.sa_handler = NoteStop;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    return std::thread([] {
        while (stopSignal == 0) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (stopSignal > 0) runningServer->stop();
    });
}

std::string ProgramFolder(const char* programPath) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) return self.parent_path().string();
    return std::filesystem::path(programPath).parent_path().string();
}

// The secret already in the database, or a new one kept there on the board's first start. It
// is never printed: errors name what went wrong, not the bytes.
std::optional<std::string> BoardSecretOf(GameStore& store) {
    const std::optional<std::string> madeNow = NewBoardSecret();
    if (!madeNow) {
        std::cerr << "vorblex-board: no randomness for the board's secret\n";
        return std::nullopt;
    }
    std::string secret = store.KeepBoardSecret(*madeNow);
    if (secret.size() != BoardSecretBytes) {
        std::cerr << "vorblex-board: the board's secret in its database is not " << BoardSecretBytes
                  << " bytes long; the days' challenges cannot be trusted\n";
        return std::nullopt;
    }
    return secret;
}

// A page loads its few files over a connection or two; a connection is not a client's to keep.
constexpr int KeptAliveRequests = 20;
constexpr int KeptAliveIdleSeconds = 2;

int DefaultVerifiers() {
    const unsigned cores = std::thread::hardware_concurrency();
    return cores == 0 ? 1 : static_cast<int>(cores);
}

}  // namespace

int ServeBoard(const BoardOptions& options, const char* programPath) {
    std::unique_ptr<GameStore> store;
    std::optional<std::string> secret;
    try {
        store = OpenGameStore(options);
        secret = BoardSecretOf(*store);
    } catch (const StoreError& error) {
        std::cerr << "vorblex-board: " << error.what() << "\n";
        return 1;
    }
    if (!secret) return 1;
    const BoardDays days(std::move(*secret), options.testToday ? ParseDayText(*options.testToday)
                                                               : std::optional<sys_days>());
    const std::string folder = ProgramFolder(programPath);
    // The program's own path, so that its verifier processes are named as it is.
    std::error_code noLink;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe", noLink).string();
    VerifierPool verifiers(
        VerifierPoolSettings{noLink ? "/proc/self/exe" : self,
                             options.verifiers > 0 ? options.verifiers : DefaultVerifiers(),
                             static_cast<std::size_t>(options.queue), options.maxFrames});
    RateLimit rate(options.ratePerMinute);
    VerificationBudget budget(options.framesPerMinute, options.maxFrames);
    BoardService service(*store, verifiers, rate, budget, days, options.maxFrames);
    StreamLimits limits;
    limits.wholeRequest = std::chrono::seconds(options.requestSeconds);
    limits.largestBody = LargestReplayUpload;
    BoardHttpServer server(limits, options.connections, options.connectionsPerAddress,
                           options.behindProxy);
    server.set_payload_max_length(LargestReplayUpload);
    server.set_read_timeout(5, 0);
    server.set_write_timeout(5, 0);
    server.set_keep_alive_max_count(KeptAliveRequests);
    server.set_keep_alive_timeout(KeptAliveIdleSeconds);
    AddBoardRoutes(
        server, service,
        RouteSettings{options.gamePage.value_or(folder + "/../web"),
                      options.boardPage.value_or(folder + "/board-page"), options.behindProxy});
    const int port = options.port == 0
                         ? server.bind_to_any_port(options.host)
                         : (server.bind_to_port(options.host, options.port) ? options.port : -1);
    if (port < 0) {
        std::cerr << "vorblex-board: cannot listen on " << options.host << ":" << options.port
                  << "\n";
        return 1;
    }
    const bool ipv6 = options.host.find(':') != std::string::npos;
    std::cerr << "vorblex-board: serving http://" << (ipv6 ? "[" : "") << options.host
              << (ipv6 ? "]" : "") << ":" << port << "/ with "
              << (options.databaseUrl ? "PostgreSQL" : options.dataFolder + "/board.sqlite")
              << std::endl;
    if (options.testToday) {
        std::cerr << "vorblex-board: for tests, the board's day is held at "
                  << DayText(days.Today()) << std::endl;
    }
    runningServer = &server;
    std::thread stopper = WatchForStop();
    const bool listened = server.listen_after_bind();
    stopSignal = stopSignal == 0 ? -1 : stopSignal.load();
    stopper.join();
    return listened || stopSignal > 0 ? 0 : 1;
}
